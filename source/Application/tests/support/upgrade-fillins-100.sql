-- A database of version 100 as far as the fill-ins of new mandatory columns and the delivery
-- modes go, made from one of the present schema: the old columns these read, beside the present
-- ones that the test leaves nullable and empty. One statement a line, names in brackets.
alter table [Enrolment] add [defaultDeliveryMode] varchar(2) null
alter table [ModuleEnrolment] add [deliveryMode] varchar(2) null
alter table [CourseTemplate] add [deliveryMode] varchar(2) null
alter table [CourseTemplate] add [atCompletion] integer null
alter table [Mark] add [isFinalAssessment] integer null
alter table [Avetmiss] add [state] integer null
alter table [Avetmiss] add [isClaim] integer null
update [Framework] set [version] = 100
