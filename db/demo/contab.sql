-- Demo data of the accounting database (alias CONTAB).

-- Account codes of some expense concepts (tipo 1 = sales, 2 = cost).
INSERT INTO C0000018a (gasto, moneda, tipo, codext) VALUES (1, 858, 1, '4110101');
INSERT INTO C0000018a (gasto, moneda, tipo, codext) VALUES (1, 840, 1, '4110102');
INSERT INTO C0000018a (gasto, moneda, tipo, codext) VALUES (5, 858, 2, '5120301');
INSERT INTO C0000018a (gasto, moneda, tipo, codext) VALUES (6, 858, 2, '5120302');
INSERT INTO C0000018a (gasto, moneda, tipo, codext) VALUES (7, 840, 2, '5120303');

-- Concepts that each supplier bills.
INSERT INTO CJ000019 (IdProveedor, IdConcepto) VALUES (101, 5);
INSERT INTO CJ000019 (IdProveedor, IdConcepto) VALUES (101, 6);
INSERT INTO CJ000019 (IdProveedor, IdConcepto) VALUES (102, 7);
INSERT INTO CJ000019 (IdProveedor, IdConcepto) VALUES (103, 14);

-- Invoices issued to some clients.
INSERT INTO D0000002 (importador) VALUES ('IMPORTADORA DEL ESTE S.A.');
INSERT INTO D0000002 (importador) VALUES ('FRIGORÍFICO SAN JOSÉ S.A.');
