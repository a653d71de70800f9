-- A database of version 100 as far as the table and column adjustments go, made from one of the
-- present schema: old table and column names, two old column types and an old Invoice table
-- beside the invoices, the keys still under their present names (PostgreSQL's sequences and
-- reference indexes under the old). One statement a line, names in
-- brackets; a line that begins with a product's name runs only on that product.
alter table [Enrolment] rename column [defaultConcessionType] to [feeExemption]
alter table [ModuleEnrolment] add [feeExemption] varchar(10) null
update [ModuleEnrolment] set [feeExemption] = 'Z'
mariadb: alter table [Setting] modify [json] longblob null
postgresql: alter table [Setting] alter column [json] type bytea using convert_to([json], 'UTF8')
mariadb: alter table [Enrolment] modify [vetFeeHelp] varchar(1) not null
postgresql: alter table [Enrolment] alter column [vetFeeHelp] type varchar(1)
alter table [Intake] rename column [group] to [intake]
alter table [Intake] rename to [CourseIntake]
postgresql: alter sequence [Intake___identities] rename to [CourseIntake___identities]
alter table [IntakeGroup] rename to [Intake]
postgresql: alter sequence [IntakeGroup___identities] rename to [Intake___identities]
mariadb: alter table [BulkEvent] drop foreign key [BulkEvent__intake]
alter table [BulkEvent] drop column [intake]
alter table [BulkEvent] rename column [intakeGroup] to [intake]
alter table [Invoice] rename to [InvoiceEvent]
postgresql: alter sequence [Invoice___identities] rename to [InvoiceEvent___identities]
create table [Invoice] ([_identity] integer not null primary key, [note] varchar(10) null)
insert into [Invoice] ([_identity], [note]) values (1, 'old')
alter table [InvoiceEvent] add [invoice] integer null
alter table [InvoiceEvent] add constraint [InvoiceEvent__invoice] foreign key ([invoice]) references [Invoice] ([_identity])
alter table [InvoiceOtherFee] rename column [invoice] to [event]
alter table [InvoiceOtherFee] rename to [InvoiceAdditionalItem]
postgresql: alter sequence [InvoiceOtherFee___identities] rename to [InvoiceAdditionalItem___identities]
alter table [OtherFee] rename to [InvoiceAdditionalItemType]
postgresql: alter sequence [OtherFee___identities] rename to [InvoiceAdditionalItemType___identities]
alter table [CoursePricingOtherFee] rename to [CoursePricingAdditional]
postgresql: alter sequence [CoursePricingOtherFee___identities] rename to [CoursePricingAdditional___identities]
alter table [Enrolment] rename column [agent] to [broker]
postgresql: alter index [Enrolment__by_agent] rename to [Enrolment__by_broker]
alter table [Agent] rename column [group] to [brokerGroup]
alter table [Agent] rename to [Broker]
postgresql: alter sequence [Agent___identities] rename to [Broker___identities]
alter table [AgentGroup] rename to [BrokerGroup]
postgresql: alter sequence [AgentGroup___identities] rename to [BrokerGroup___identities]
alter table [Module] rename column [scheduledHours] to [defaultHours]
alter table [ModuleVariation] rename column [scheduledHours] to [defaultHours]
alter table [User] rename column [login] to [user]
alter table [FundingType] rename column [vetFeeHelp] to [isVetFeeHelp]
alter table [ModuleEnrolment] rename column [deliveryMethodIsDefault] to [deliveryModeIsDefault]
alter table [StatementOfFees] rename column [creditTransferFeeModules] to [creditTransferModules]
alter table [InvoiceEvent] rename column [creditTransferFeeModules] to [creditTransferModules]
alter table [InvoiceEvent] rename column [totalHours] to [hoursTotal]
alter table [InvoiceEvent] rename column [otherFeeTotal] to [additionalItemsTotal]
alter table [CertificateRule] rename to [CertificateReport]
postgresql: alter sequence [CertificateRule___identities] rename to [CertificateReport___identities]
alter table [DefaultEntryPermission] rename to [EntryPermissionDefault]
postgresql: alter sequence [DefaultEntryPermission___identities] rename to [EntryPermissionDefault___identities]
alter table [Placement] rename column [commencementDate] to [startDate]
alter table [Placement] rename column [completionDate] to [endDate]
alter table [Placement] rename column [at] to [employer]
postgresql: alter index [Placement__by_at] rename to [Placement__by_employer]
alter table [InvoiceModule] add [additional] integer null
alter table [Employer] add [identifier] varchar(10) null
create table [Schedule] ([_identity] integer not null primary key)
alter table [CourseTemplate] add [schedule] integer null
alter table [CourseTemplate] add [studyReason] integer null
create table [VetFeeHelpCanModule] ([_identity] integer not null primary key)
alter table [VetFeeHelpIn] add [tuitionFeeHours] integer null
update [Framework] set [version] = 100
