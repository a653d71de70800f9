-- A database of version 100 as far as the choice renames go, made from one of the present
-- schema: the old names of choice tables, items and columns, with the keys named as the program
-- then named them. One statement a line, names in brackets; a line that begins with a product's
-- name runs only on that product.
update [Gender] set [name] = 'notStated' where [name] = 'notSpecified'
mariadb: alter table [Enrolment] drop foreign key [Enrolment__status]
postgresql: alter table [Enrolment] drop constraint [Enrolment__status]
alter table [Enrolment] rename column [status] to [state]
postgresql: alter index [Enrolment__by_status] rename to [Enrolment__by_state]
alter table [EnrolmentStatus] rename to [EnrolmentState]
postgresql: alter sequence [EnrolmentStatus___identities] rename to [EnrolmentState___identities]
alter table [ModuleEnrolment] rename column [status] to [state]
alter table [ModuleEnrolmentStatus] rename to [ModuleEnrolmentState]
postgresql: alter sequence [ModuleEnrolmentStatus___identities] rename to [ModuleEnrolmentState___identities]
alter table [Enrolment] add constraint [Enrolment__state] foreign key ([state]) references [EnrolmentState] ([_identity])
update [EnrolmentState] set [name] = 'commenced', [title] = 'Our Training', [titleIsCustom] = 1, [abbreviation] = 'Old' where [name] = 'training'
update [EventTemplateModules] set [name] = 'successful' where [name] = 'default'
update [AvetmissSystem] set [name] = 'national', [title] = 'National', [abbreviation] = 'Nat' where [name] = 'NCVER'
update [AvetmissSystem] set [name] = 'newSouthWalesAPL', [title] = 'NSW APL', [abbreviation] = 'A' where [name] = 'APL'
update [AvetmissSystem] set [name] = 'queenslandCSQ', [title] = 'Qld CSQ', [abbreviation] = 'C' where [name] = 'CSQ'
update [AvetmissSystem] set [name] = 'westernAustraliaRAPT', [title] = 'WA RAPT', [abbreviation] = 'R' where [name] = 'RAPT'
update [AvetmissSystem] set [name] = 'queenslandBERT', [title] = 'Qld BERT', [abbreviation] = 'B' where [name] = 'BERT'
update [AvetmissSystem] set [name] = 'newSouthWalesEReporting', [title] = 'NSW eReporting', [abbreviation] = 'E' where [name] = 'eReporting'
mariadb: alter table [ReportTo] drop foreign key [ReportTo__state]
postgresql: alter table [ReportTo] drop constraint [ReportTo__state]
alter table [ReportTo] add constraint [ReportTo__state] foreign key ([state]) references [State] ([_identity])
alter table [FeeMethod] rename to [InvoiceMethod]
postgresql: alter sequence [FeeMethod___identities] rename to [InvoiceMethod___identities]
alter table [FeeModuleType] rename to [InvoiceModuleType]
postgresql: alter sequence [FeeModuleType___identities] rename to [InvoiceModuleType___identities]
alter table [Funding] rename column [apprenticeshipCommencementDate] to [apprenticeshipCommencement]
alter table [Funding] rename column [apprenticeshipCompletionDate] to [apprenticeshipCompletion]
alter table [PreFunding] rename column [apprenticeshipCommencementDate] to [apprenticeshipCommencement]
alter table [PreFunding] rename column [apprenticeshipCompletionDate] to [apprenticeshipCompletion]
update [Entry] set [name] = 'broker' where [name] = 'agent'
update [EventType] set [name] = 'awardNotIssued' where [name] = 'awardDeferred'
update [Framework] set [version] = 100
