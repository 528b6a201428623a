-- Customs-declaration database (alias DUA): the office's operations, companies, staff,
-- expense concepts and clients.
-- The expense concepts (D0000012) are in the engine files, since the engines assign codes
-- differently.
-- Flags are integers 1/0 unless a column says "T"/"F"; amounts are double precision.

-- Office operations (operation type "OTRAS OPERACIONES").
CREATE TABLE LG000002 (
    codigo  INTEGER NOT NULL PRIMARY KEY,
    nombre  VARCHAR(100)
);

-- Office sub-operations, each under one operation of LG000002.
CREATE TABLE LG000003 (
    codigo     INTEGER NOT NULL PRIMARY KEY,
    nombre     VARCHAR(100),
    operacion  INTEGER
);
CREATE INDEX LG000003_OPERACION ON LG000003 (operacion);

-- Staff of the office.
CREATE TABLE LG000014 (
    codigo   INTEGER NOT NULL PRIMARY KEY,
    nombre   VARCHAR(200),
    mail     VARCHAR(200),
    seccion  VARCHAR(100),
    UsrName  VARCHAR(50),
    Pswd     VARCHAR(200)
);

-- Companies of the office.
CREATE TABLE EMPRESAS (
    codigo  INTEGER NOT NULL PRIMARY KEY,
    nombre  VARCHAR(150)
);

-- Roles of each expense concept per company: tipoConcepto is a bit set
-- (1 company expense, 2 operation expense, 4 invoicing).
CREATE TABLE DUA00141 (
    concepto      INTEGER NOT NULL,
    empresa       INTEGER NOT NULL,
    tipoConcepto  INTEGER,
    PRIMARY KEY (concepto, empresa)
);

-- Clients (importers and exporters). codigo is the document number, tipo the document type
-- (2 identity card, 4 RUT). The program adds anulado, pais, ciudad, pass_apia, plazo,
-- a_cuenta, numero_cliente, numero, mailFact, codcli and NUMERAL01..NUMERAL20 at start-up.
CREATE TABLE DUA00004 (
    codigo              VARCHAR(30),
    tipo                INTEGER,
    nombre              VARCHAR(240),
    nombreA             VARCHAR(240),
    direccion           VARCHAR(240),
    nombre_fact         VARCHAR(240),
    telefono            VARCHAR(100),
    fax                 VARCHAR(100),
    actividad           VARCHAR(240),
    dir_ind             VARCHAR(240),
    nivel               INTEGER,
    cont_iva            VARCHAR(1),
    cont_ant            VARCHAR(1),
    cont_imesi          VARCHAR(1),
    cofis               VARCHAR(1),
    encargado           VARCHAR(240),
    mail                VARCHAR(240),
    pass_latu           VARCHAR(100),
    observaciones       VARCHAR(500),
    cli_dua             INTEGER,
    dest_exp            INTEGER,
    dest_tto            INTEGER,
    cli_doc_gral        INTEGER,
    num_reg_calzado     INTEGER,
    num_reg_vestimenta  INTEGER
);
CREATE INDEX DUA00004_NOMBRE ON DUA00004 (nombre);

-- Customs files (only the columns the client catalogue reads).
CREATE TABLE D0000006 (
    importador  VARCHAR(240),
    TIPO_OPER   INTEGER,
    dua         INTEGER
);
CREATE INDEX D0000006_IMPORTADOR ON D0000006 (importador);
