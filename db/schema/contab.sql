-- Accounting database (alias CONTAB; by default the same data source as DUA).

-- Account codes of the expense concepts, per currency and kind.
CREATE TABLE C0000018a (
    gasto   INTEGER NOT NULL,
    moneda  INTEGER,
    tipo    INTEGER,
    codext  VARCHAR(30)
);
CREATE INDEX C0000018a_GASTO ON C0000018a (gasto);

-- Expense concepts per supplier.
CREATE TABLE CJ000019 (
    IdProveedor  INTEGER NOT NULL,
    IdConcepto   INTEGER NOT NULL
);
CREATE INDEX CJ000019_PROVEEDOR ON CJ000019 (IdProveedor);

-- Invoices (only the column the client catalogue reads).
CREATE TABLE D0000002 (
    importador  VARCHAR(240)
);
CREATE INDEX D0000002_IMPORTADOR ON D0000002 (importador);
