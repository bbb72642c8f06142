-- The demo database: a small sales schema with a lookup table, a master-detail pair, a table with
-- a picture, dates, decimals, booleans and a view. Built into a SQLite file by "demo prepare".

CREATE TABLE Category (
    CategoryId   INTEGER PRIMARY KEY,
    CategoryName VARCHAR(30) NOT NULL UNIQUE,
    Remark       VARCHAR(100)
);

CREATE TABLE Customer (
    CustomerId   INTEGER PRIMARY KEY AUTOINCREMENT,
    CustomerName VARCHAR(40) NOT NULL,
    Sex          CHAR(1) NOT NULL DEFAULT 'M',
    Birthday     DATE,
    Phone        VARCHAR(20),
    IsVip        BOOLEAN NOT NULL DEFAULT 0,
    CreditLimit  DECIMAL(12,2) NOT NULL DEFAULT 0,
    Photo        BLOB,
    CreatedAt    DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP
);

CREATE TABLE Product (
    ProductId    INTEGER PRIMARY KEY AUTOINCREMENT,
    ProductName  VARCHAR(60) NOT NULL,
    CategoryId   INTEGER NOT NULL REFERENCES Category (CategoryId),
    UnitPrice    DECIMAL(10,2) NOT NULL,
    Discontinued BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Orders (
    OrderId      INTEGER PRIMARY KEY AUTOINCREMENT,
    OrderNo      VARCHAR(20) NOT NULL UNIQUE,
    CustomerId   INTEGER NOT NULL REFERENCES Customer (CustomerId),
    OrderDate    DATE NOT NULL,
    Shipped      BOOLEAN NOT NULL DEFAULT 0,
    ShippedAt    DATETIME,
    Remark       TEXT
);

CREATE TABLE OrderItem (
    OrderId      INTEGER NOT NULL REFERENCES Orders (OrderId) ON DELETE CASCADE,
    LineNo       INTEGER NOT NULL,
    ProductId    INTEGER NOT NULL REFERENCES Product (ProductId),
    Quantity     INTEGER NOT NULL CHECK (Quantity > 0),
    UnitPrice    DECIMAL(10,2) NOT NULL,
    Discount     DECIMAL(5,2) NOT NULL DEFAULT 0,
    PRIMARY KEY (OrderId, LineNo)
);

CREATE VIEW OrderSummary AS
SELECT o.OrderId, o.OrderNo, o.OrderDate, c.CustomerName,
       SUM(i.Quantity * i.UnitPrice * (1 - i.Discount / 100)) AS Amount
FROM Orders o
JOIN Customer c ON c.CustomerId = o.CustomerId
LEFT JOIN OrderItem i ON i.OrderId = o.OrderId
GROUP BY o.OrderId, o.OrderNo, o.OrderDate, c.CustomerName;

INSERT INTO Category (CategoryId, CategoryName, Remark) VALUES
    (1, '饮料', '茶、咖啡和果汁'),
    (2, '文具', NULL),
    (3, '电子产品', '含配件');

INSERT INTO Customer (CustomerName, Sex, Birthday, Phone, IsVip, CreditLimit, Photo, CreatedAt) VALUES
    ('张三', 'M', '1985-03-12', '010-62345678', 1, 50000.00,
     X'89504E470D0A1A0A0000000D49484452000000010000000108060000001F15C4890000000D4944415478DA63F8CFC0F01F0005000201A5D6D1D90000000049454E44AE426082',
     '2024-01-05 09:30:00'),
    ('李四', 'F', '1992-11-30', '021-55501234', 0, 8000.50, NULL, '2024-02-17 14:05:00'),
    ('Wang Wu', 'M', NULL, NULL, 0, 0, NULL, '2024-03-01 08:00:00');

INSERT INTO Product (ProductName, CategoryId, UnitPrice, Discontinued) VALUES
    ('龙井茶 250g', 1, 128.00, 0),
    ('橙汁 1L', 1, 12.50, 0),
    ('钢笔', 2, 45.90, 0),
    ('笔记本 A5', 2, 8.80, 1),
    ('USB 数据线', 3, 29.00, 0);

INSERT INTO Orders (OrderNo, CustomerId, OrderDate, Shipped, ShippedAt, Remark) VALUES
    ('SO-2024-0001', 1, '2024-03-15', 1, '2024-03-16 10:20:00', '请在工作日送货'),
    ('SO-2024-0002', 2, '2024-03-18', 0, NULL, NULL);

INSERT INTO OrderItem (OrderId, LineNo, ProductId, Quantity, UnitPrice, Discount) VALUES
    (1, 1, 1, 2, 128.00, 5),
    (1, 2, 3, 1, 45.90, 0),
    (2, 1, 2, 6, 12.50, 0),
    (2, 2, 5, 2, 29.00, 10);
