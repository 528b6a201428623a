-- Customs reference database (alias ADUANA).
-- The program creates the currency table D0000010 and the transit-document types DS000003
-- itself. Dates are 8-character texts yyyyMMdd; flags are integers 1/0.

-- Customs regimes (operation type "DUA"). tipo is the kind of operation of the regime.
CREATE TABLE DUA00001 (
    codigo     INTEGER NOT NULL PRIMARY KEY,
    nombre     VARCHAR(100),
    tipo       INTEGER,
    defecto    INTEGER,
    envia_msg  INTEGER,
    impuestos  INTEGER
);

-- Customs offices and their validity.
CREATE TABLE DUA00002 (
    codigo  INTEGER NOT NULL PRIMARY KEY,
    nombre  VARCHAR(100),
    desde   VARCHAR(8),
    hasta   VARCHAR(8),
    amparo  INTEGER
);

-- Transport types.
CREATE TABLE DUA00003 (
    codigo  INTEGER NOT NULL PRIMARY KEY,
    nombre  VARCHAR(60)
);

-- Identity-document types.
CREATE TABLE DUA00006 (
    codigo      INTEGER NOT NULL PRIMARY KEY,
    nombre      VARCHAR(60),
    codigo_dgi  VARCHAR(10)
);

-- Customs sub-regimes; one code may stand under several kinds of operation (cod_oper).
-- largo and largo_dna are tariff-code lengths; normal = 1 marks the office's own ones.
CREATE TABLE DUA00027 (
    codigo     INTEGER NOT NULL,
    nombre     VARCHAR(100),
    regimen    INTEGER,
    cod_oper   INTEGER NOT NULL,
    largo      INTEGER,
    largo_dna  INTEGER,
    normal     INTEGER,
    PRIMARY KEY (codigo, cod_oper)
);

-- Which sub-regimes belong to which regime.
CREATE TABLE DUA00113 (
    subregimen   INTEGER NOT NULL,
    cod_regimen  INTEGER NOT NULL,
    PRIMARY KEY (subregimen, cod_regimen)
);
