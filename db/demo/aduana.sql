-- Demo data of the customs reference database (alias ADUANA).

-- Customs regimes; tipo: 10 import, 20 warehouse, 30 transit, 40 export.
INSERT INTO DUA00001 (codigo, nombre, tipo, defecto, envia_msg, impuestos) VALUES (1, 'IMPORTACIÓN DEFINITIVA', 10, 1, 1, 1);
INSERT INTO DUA00001 (codigo, nombre, tipo, defecto, envia_msg, impuestos) VALUES (2, 'ADMISIÓN TEMPORARIA', 10, 0, 1, 2);
INSERT INTO DUA00001 (codigo, nombre, tipo, defecto, envia_msg, impuestos) VALUES (3, 'EXPORTACIÓN DEFINITIVA', 40, 1, 1, 0);
INSERT INTO DUA00001 (codigo, nombre, tipo, defecto, envia_msg, impuestos) VALUES (4, 'TRÁNSITO', 30, 1, 1, 0);
INSERT INTO DUA00001 (codigo, nombre, tipo, defecto, envia_msg, impuestos) VALUES (5, 'DEPÓSITO ADUANERO', 20, 1, 0, 0);
INSERT INTO DUA00001 (codigo, nombre, tipo, defecto, envia_msg, impuestos) VALUES (6, 'REIMPORTACIÓN', 10, 0, 1, 1);

-- Customs offices: all valid today but PAYSANDÚ, whose validity ended.
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (1, 'MONTEVIDEO', '20000101', '20301231', 1);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (2, 'AEROPUERTO INTERNACIONAL DE CARRASCO', '20000101', '20301231', 1);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (3, 'COLONIA', '20100101', '20291231', 0);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (4, 'FRAY BENTOS', '20100101', '20281231', 0);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (5, 'RIVERA', '20050101', '20301231', 1);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (6, 'CHUY', '20050101', '20271231', 0);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (7, 'NUEVA PALMIRA', '20120101', '20301231', 1);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (8, 'PAYSANDÚ', '19950101', '20251231', 0);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (9, 'SALTO', '20000101', '20291231', 0);
INSERT INTO DUA00002 (codigo, nombre, desde, hasta, amparo) VALUES (10, 'RÍO BRANCO', '20260101', '20271231', 0);

-- Transport types.
INSERT INTO DUA00003 (codigo, nombre) VALUES (1, 'MARÍTIMO');
INSERT INTO DUA00003 (codigo, nombre) VALUES (2, 'AÉREO');
INSERT INTO DUA00003 (codigo, nombre) VALUES (3, 'TERRESTRE');
INSERT INTO DUA00003 (codigo, nombre) VALUES (4, 'FLUVIAL');
INSERT INTO DUA00003 (codigo, nombre) VALUES (5, 'FERROVIARIO');
INSERT INTO DUA00003 (codigo, nombre) VALUES (6, 'MULTIMODAL');

-- Identity-document types; 0 is the internal one.
INSERT INTO DUA00006 (codigo, nombre, codigo_dgi) VALUES (0, 'INTERNO', '');
INSERT INTO DUA00006 (codigo, nombre, codigo_dgi) VALUES (2, 'CÉDULA DE IDENTIDAD', '3');
INSERT INTO DUA00006 (codigo, nombre, codigo_dgi) VALUES (4, 'RUT', '2');
INSERT INTO DUA00006 (codigo, nombre, codigo_dgi) VALUES (6, 'PASAPORTE', '5');
INSERT INTO DUA00006 (codigo, nombre, codigo_dgi) VALUES (7, 'DOCUMENTO EXTRANJERO', '4');

-- Customs sub-regimes; code 13 stands under two kinds of operation.
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (11, 'CONSUMO GENERAL', 1, 10, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (12, 'CONSUMO CON FRANQUICIA', 1, 10, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (13, 'ZONA FRANCA A PLAZA', 1, 10, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (13, 'ZONA FRANCA A PLAZA', 5, 20, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (21, 'ADMISIÓN TEMPORARIA PARA PERFECCIONAMIENTO', 2, 10, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (22, 'ADMISIÓN TEMPORARIA DE ENVASES', 2, 10, 8, 8, 0);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (31, 'EXPORTACIÓN A TERCEROS PAÍSES', 3, 40, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (32, 'EXPORTACIÓN A ZONA FRANCA', 3, 40, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (41, 'TRÁNSITO TERRESTRE', 4, 30, 0, 0, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (42, 'TRÁNSITO FLUVIAL Y MARÍTIMO', 4, 30, 0, 0, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (51, 'INGRESO A DEPÓSITO', 5, 20, 10, 10, 1);
INSERT INTO DUA00027 (codigo, nombre, regimen, cod_oper, largo, largo_dna, normal) VALUES (61, 'REIMPORTACIÓN EN EL MISMO ESTADO', 6, 10, 10, 10, 1);

-- Sub-regimes of each regime.
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (11, 1);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (12, 1);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (13, 1);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (21, 2);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (22, 2);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (31, 3);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (32, 3);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (41, 4);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (42, 4);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (51, 5);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (13, 5);
INSERT INTO DUA00113 (subregimen, cod_regimen) VALUES (61, 6);
