/*
 * Lists MySQL statements to run in order against an empty database. Referenced tables come first:
 * Category before Product, Customer and Employee before Orders, Orders and Product before
 * OrderItem, and OrderItem before Shipment. The view comes last, since it selects from Customer
 * and Orders. Backquotes quote names with blanks and reserved words.
 */
#pragma once
// A MySQL shop schema for the database tests: composite keys, foreign keys (one composite, one to
// its own table), Chinese comments, names with blanks and reserved words, a view, a generated
// column and a column of every type of the MySQL type table.
namespace wf::test {

// Doubled single quotes inside string literals are SQL escapes, so each stores one quote; Gross is
// computed from Price, OrderItem has a two-column key, and Shipment references both of its
// columns.
inline constexpr const char* kShopSchema[] = {
    "CREATE TABLE Category (CategoryId INT AUTO_INCREMENT PRIMARY KEY COMMENT '类别编号',"
    " CategoryName VARCHAR(40) NOT NULL COMMENT '类别名称', UNIQUE KEY uq_name (CategoryName)) COMMENT '产品类别'",
    "CREATE TABLE Customer (CustomerId INT AUTO_INCREMENT PRIMARY KEY, `Customer Name` VARCHAR(60) NOT NULL"
    " COMMENT '客户''名称', Sex CHAR(1) DEFAULT 'M', Born DATE NULL, Balance DECIMAL(12,2) DEFAULT 0.50,"
    " Remark VARCHAR(20) DEFAULT 'it''s')",
    "CREATE TABLE Employee (EmpId INT PRIMARY KEY, Name VARCHAR(30) NOT NULL, ManagerId INT NULL,"
    " CONSTRAINT fk_manager FOREIGN KEY (ManagerId) REFERENCES Employee (EmpId))",
    "CREATE TABLE Product (ProductId INT AUTO_INCREMENT PRIMARY KEY, CategoryId INT NOT NULL,"
    " ProductName VARCHAR(60) NOT NULL, Price DECIMAL(10,2) NOT NULL DEFAULT 0,"
    " Gross DECIMAL(12,3) AS (Price * 1.1) VIRTUAL,"
    " CONSTRAINT fk_category FOREIGN KEY (CategoryId) REFERENCES Category (CategoryId))",
    "CREATE TABLE Orders (OrderId BIGINT AUTO_INCREMENT PRIMARY KEY, CustomerId INT NOT NULL, EmpId INT NULL,"
    " OrderDate DATETIME NOT NULL, FOREIGN KEY (CustomerId) REFERENCES Customer (CustomerId),"
    " FOREIGN KEY (EmpId) REFERENCES Employee (EmpId)) COMMENT '订单'",
    "CREATE TABLE OrderItem (OrderId BIGINT NOT NULL, LineNo SMALLINT NOT NULL, ProductId INT NOT NULL,"
    " Qty INT NOT NULL DEFAULT 1, PRIMARY KEY (OrderId, LineNo),"
    " FOREIGN KEY (OrderId) REFERENCES Orders (OrderId), FOREIGN KEY (ProductId) REFERENCES Product (ProductId))",
    "CREATE TABLE Shipment (ShipmentId INT PRIMARY KEY, OrderId BIGINT NOT NULL, LineNo SMALLINT NOT NULL,"
    " CONSTRAINT fk_item FOREIGN KEY (OrderId, LineNo) REFERENCES OrderItem (OrderId, LineNo))",
    "CREATE TABLE `Order` (`Group` INT PRIMARY KEY, `desc` VARCHAR(10))",
    "CREATE TABLE AllTypes (c_bigint BIGINT PRIMARY KEY, c_blob BLOB, c_char CHAR(2), c_date DATE,"
    " c_datetime DATETIME, c_decimal DECIMAL(8,3), c_double DOUBLE, c_enum ENUM('a','b'), c_float FLOAT,"
    " c_int INT, c_longtext LONGTEXT, c_mediumblob MEDIUMBLOB, c_mediumint MEDIUMINT, c_mediumtext MEDIUMTEXT,"
    " c_set SET('x','y'), c_smallint SMALLINT, c_text TEXT, c_tinyblob TINYBLOB, c_tinyint TINYINT,"
    " c_tinytext TINYTEXT, c_time TIME, c_timestamp TIMESTAMP NULL, c_varchar VARCHAR(7), c_year YEAR,"
    " c_longblob LONGBLOB)",
    "CREATE VIEW CustomerOrders AS SELECT c.`Customer Name`, o.OrderId FROM Customer c JOIN Orders o"
    " ON o.CustomerId = c.CustomerId",
};

}  // namespace wf::test
