-- Quotation database (alias COTI).
-- Dates are 8-character texts yyyyMMdd (log dates 12 characters yyyyMMddHHmm),
-- flags are integers 1/0, amounts are double precision.

-- Quotations, general (cliente NULL or empty) and particular.
CREATE TABLE COTI0001 (
    codigo          INTEGER NOT NULL PRIMARY KEY,
    nombre          VARCHAR(120),
    tipo_oper       INTEGER,
    operativa       INTEGER,
    sub_operativa   INTEGER,
    receptoria      INTEGER,
    transporte      INTEGER,
    vigencia_desde  VARCHAR(8),
    vigencia_hasta  VARCHAR(8),
    funcionario     INTEGER,
    fecha           VARCHAR(8),
    estado          INTEGER,
    padre           INTEGER,
    observacion     VARCHAR(250),
    cliente         VARCHAR(240),
    plazo_pago      INTEGER,
    liq_comision    INTEGER,
    empresa         INTEGER
);
CREATE INDEX COTI0001_CLIENTE ON COTI0001 (cliente);
CREATE INDEX COTI0001_PADRE ON COTI0001 (padre);

-- Approval log: one row per security group taking part in a quotation's approval.
CREATE TABLE COTI0002 (
    CodCoti      INTEGER NOT NULL,
    grupo        INTEGER,
    estado       INTEGER,
    usuario      INTEGER,
    tipo         VARCHAR(1),
    fecha        VARCHAR(12),
    observacion  VARCHAR(250)
);
CREATE INDEX COTI0002_CODCOTI ON COTI0002 (CodCoti);

-- Billing items of a quotation, by position.
CREATE TABLE COTI0003 (
    CodCoti           INTEGER NOT NULL,
    Orden             INTEGER NOT NULL,
    nombre_cliente    VARCHAR(200),
    modo_liquidacion  INTEGER,
    moneda            INTEGER,
    minimo            DOUBLE PRECISION,
    maximo            DOUBLE PRECISION,
    observa           VARCHAR(250),
    abrir_conceptos   INTEGER,
    indfact           INTEGER,
    PRIMARY KEY (CodCoti, Orden)
);

-- Expense concepts imputed to a billing item.
CREATE TABLE COTI0004 (
    CodCoti          INTEGER NOT NULL,
    Orden_Rubro      INTEGER NOT NULL,
    Orden            INTEGER NOT NULL,
    concepto         INTEGER,
    maximo           DOUBLE PRECISION,
    moneda           INTEGER,
    siempre_cobra    INTEGER,
    separa_concepto  INTEGER,
    anticipa         INTEGER,
    liq_impuestos    INTEGER,
    sobre_liquida    INTEGER,
    PRIMARY KEY (CodCoti, Orden_Rubro, Orden)
);

-- Non-acceptance codes.
CREATE TABLE COTI0006 (
    codigo  VARCHAR(20) NOT NULL PRIMARY KEY,
    nombre  VARCHAR(150)
);

-- Calculation lines of the concepts of a billing item.
CREATE TABLE COTI0007 (
    CodCoti       INTEGER NOT NULL,
    OrdenRubro    INTEGER NOT NULL,
    OrdenConc     INTEGER NOT NULL,
    Orden         INTEGER NOT NULL,
    condicion     INTEGER,
    desde         DOUBLE PRECISION,
    hasta         DOUBLE PRECISION,
    tipo_calculo  INTEGER,
    valor         DOUBLE PRECISION,
    sobre         INTEGER,
    PRIMARY KEY (CodCoti, OrdenRubro, OrdenConc, Orden)
);

-- Calculation lines of a billing item.
CREATE TABLE COTI0008 (
    CodCoti        INTEGER NOT NULL,
    Orden_Rubro    INTEGER NOT NULL,
    Orden          INTEGER NOT NULL,
    var_condicion  INTEGER,
    desde          DOUBLE PRECISION,
    hasta          DOUBLE PRECISION,
    tipo_calculo   INTEGER,
    valor          DOUBLE PRECISION,
    sobre_valor    INTEGER,
    PRIMARY KEY (CodCoti, Orden_Rubro, Orden)
);

-- Condition and base magnitudes, per operation type name.
CREATE TABLE COTIVARIABLES (
    codigo     INTEGER NOT NULL PRIMARY KEY,
    condicion  VARCHAR(100),
    tipo       VARCHAR(30)
);
