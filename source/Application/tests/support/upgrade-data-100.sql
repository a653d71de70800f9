-- A database of version 100 as far as the data moves go, made from one of the present schema: the
-- old columns and tables that the moves read or drop. One statement a line, names in brackets; a
-- line that begins with a product's name runs only on that product.
alter table [DeliveryLocation] add [employer] integer null
alter table [StudentAvetmiss] add [victorianStudentNumber] varchar(9) null
alter table [StudentAvetmiss] add [victorianStudentNumberIs] integer null
mariadb: alter table [StudentAvetmiss] add [victorianStudentNumberAllocated] datetime null
postgresql: alter table [StudentAvetmiss] add [victorianStudentNumberAllocated] timestamp null
mariadb: alter table [StudentAvetmiss] add [victorianStudentNumberPrinted] datetime null
postgresql: alter table [StudentAvetmiss] add [victorianStudentNumberPrinted] timestamp null
alter table [Invoice] add [number] varchar(20) null
alter table [ReportBuiltin] add [isEnabled] integer null
alter table [CourseTemplate] add [fullTimeAttendance] varchar(1) null
alter table [CourseTemplate] add [eftslTotal] integer null
alter table [Enrolment] add [fullTimeAttendance] varchar(1) null
create table [FeeType] ([_identity] integer not null primary key)
create table [AttendedType] ([_identity] integer not null primary key)
create table [StudentAlternative] ([_identity] integer not null primary key)
create table [UniqueStudentIdentifierMedicareColour] ([_identity] integer not null primary key)
update [Framework] set [version] = 100
