-- Customs-declaration database (alias DUA), PostgreSQL: the expense concepts, whose codes the
-- database assigns when an insert leaves them out.

-- Expense concepts; the trigger assigns codigo (highest plus one) when an insert leaves it out.
-- Older layout: the program adds indfact (from LIQ_IVA), activo, irae, pagoterceros and
-- descripcionfactura at start-up. defecto and ANTICIPO hold "T"/"F".
CREATE TABLE D0000012 (
    codigo     INTEGER NOT NULL PRIMARY KEY,
    nombre     VARCHAR(100),
    valor      DOUBLE PRECISION,
    minimo     DOUBLE PRECISION,
    defecto    VARCHAR(1),
    tipo       INTEGER,
    sobre      INTEGER,
    moneda     INTEGER,
    grupo      INTEGER,
    sistema    INTEGER,
    VENTA      INTEGER,
    ANTICIPO   VARCHAR(1),
    LIQ_IVA    INTEGER,
    LIQ_COFIS  INTEGER,
    LIQ_LEY    INTEGER
);
CREATE UNIQUE INDEX D0000012_NOMBRE ON D0000012 (nombre);
CREATE OR REPLACE FUNCTION D0000012_NUEVO_CODIGO() RETURNS trigger AS '
BEGIN
    IF NEW.codigo IS NULL THEN
        SELECT coalesce(max(codigo), 0) + 1 INTO NEW.codigo FROM D0000012;
    END IF;
    RETURN NEW;
END;
' LANGUAGE plpgsql;
CREATE TRIGGER D0000012_CODIGO BEFORE INSERT ON D0000012
    FOR EACH ROW EXECUTE FUNCTION D0000012_NUEVO_CODIGO();
