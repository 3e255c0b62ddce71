-- The default data.mdb: the sale lines of the receipt being prepared.
CREATE TABLE xiaoshou (
  "品名" TEXT(50),
  "数量" FLOAT,
  "金额" FLOAT
);
