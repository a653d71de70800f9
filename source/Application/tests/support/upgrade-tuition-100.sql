-- A database of version 100 as far as the tuition fees go, made from one of the present schema:
-- the rate of the old tuition fee events. One statement a line, names in brackets.
alter table [Event] add [tuitionFeeRate] integer null
update [Framework] set [version] = 100
