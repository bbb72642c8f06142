-- insert
insert into "Item"
("Code","Name","Price","Qty","Active","Made","Order Date","Raw","Photo")
values (
'AB','O''Neil',12.5,3,'1','2024-02-29 13:45:06.789','2024-03-01 00:00:00.000','\x6162','\x00FF'
)

-- select by key
select "ID" as "ID"
     ,"Code" as "Code"
     ,"Name" as "Name"
     ,"Price" as "Price"
     ,"Qty" as "Qty"
     ,"Active" as "Active"
     ,"Made" as "Made"
     ,"Order Date" as "OrderDate"
     ,"Raw" as "Raw"
     ,"Photo" as "Photo"
from "Item"
where ("ID"=7)

-- update
update "Item"
set "Name"='Tea & Co',"Price"=0.25
where ("ID"=7)

-- select matching, sorted
select "ID" as "ID"
     ,"Code" as "Code"
     ,"Name" as "Name"
     ,"Price" as "Price"
     ,"Qty" as "Qty"
     ,"Active" as "Active"
     ,"Made" as "Made"
     ,"Order Date" as "OrderDate"
     ,"Raw" as "Raw"
     ,"Photo" as "Photo"
from "Item"
where "Code" like 'A%' escape '!'
order by "Name" desc

-- delete
delete from "Item"
where ("ID"=7)

-- insert with parameters
insert into "Item"
("Code","Name","Price","Qty","Active","Made","Order Date","Raw","Photo")
values (
:Code,:Name,:Price,:Qty,:Active,:Made,:OrderDate,:Raw,:Photo
)

-- select by key with parameters
select "ID" as "ID"
     ,"Code" as "Code"
     ,"Name" as "Name"
     ,"Price" as "Price"
     ,"Qty" as "Qty"
     ,"Active" as "Active"
     ,"Made" as "Made"
     ,"Order Date" as "OrderDate"
     ,"Raw" as "Raw"
     ,"Photo" as "Photo"
from "Item"
where ("ID"=:ID)

-- update with parameters
update "Item"
set "Name"=:Name,"Price"=:Price
where ("ID"=:Ori_ID)

-- select matching, sorted with parameters
select "ID" as "ID"
     ,"Code" as "Code"
     ,"Name" as "Name"
     ,"Price" as "Price"
     ,"Qty" as "Qty"
     ,"Active" as "Active"
     ,"Made" as "Made"
     ,"Order Date" as "OrderDate"
     ,"Raw" as "Raw"
     ,"Photo" as "Photo"
from "Item"
where "Code" like :Code escape '!'
order by "Name" desc

-- delete with parameters
delete from "Item"
where ("ID"=:ID)

