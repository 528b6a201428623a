-- Demo data of the customs-declaration database (alias DUA).

-- Office operations and their sub-operations (operation type "OTRAS OPERACIONES").
INSERT INTO LG000002 (codigo, nombre) VALUES (1, 'ALMACENAJE');
INSERT INTO LG000002 (codigo, nombre) VALUES (2, 'CONSOLIDACIÓN DE CARGA');
INSERT INTO LG000002 (codigo, nombre) VALUES (3, 'COURIER');
INSERT INTO LG000002 (codigo, nombre) VALUES (4, 'TRÁMITES ANTE ORGANISMOS');
INSERT INTO LG000002 (codigo, nombre) VALUES (5, 'ASESORAMIENTO ADUANERO');

INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (1, 'DEPÓSITO PROPIO', 1);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (2, 'DEPÓSITO FISCAL', 1);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (3, 'CONTENEDOR COMPLETO (FCL)', 2);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (4, 'CARGA SUELTA (LCL)', 2);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (5, 'ENVÍOS DE HASTA 50 KG', 3);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (6, 'ENVÍOS COMERCIALES', 3);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (7, 'CERTIFICADO DE ORIGEN', 4);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (8, 'HABILITACIÓN SANITARIA (MSP)', 4);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (9, 'REGISTRO LATU', 4);
INSERT INTO LG000003 (codigo, nombre, operacion) VALUES (10, 'CLASIFICACIÓN ARANCELARIA', 5);

-- Companies of the office.
INSERT INTO EMPRESAS (codigo, nombre) VALUES (1, 'DESPACHOS DEL PLATA S.A.');
INSERT INTO EMPRESAS (codigo, nombre) VALUES (2, 'RODRÍGUEZ & ASOCIADOS DESPACHANTES DE ADUANA');

-- Staff; codes and login names match the demo users of the security database
-- (1-2 quote, 3-4 manage). No passwords are kept here.
INSERT INTO LG000014 (codigo, nombre, mail, seccion, UsrName, Pswd) VALUES (1, 'Martín Rodríguez', 'martin.rodriguez@despachosdelplata.example', 'COTIZACIONES', 'mrodriguez', '');
INSERT INTO LG000014 (codigo, nombre, mail, seccion, UsrName, Pswd) VALUES (2, 'Lucía Fernández', 'lucia.fernandez@despachosdelplata.example', 'COTIZACIONES', 'lfernandez', '');
INSERT INTO LG000014 (codigo, nombre, mail, seccion, UsrName, Pswd) VALUES (3, 'Carlos Pereira', 'carlos.pereira@despachosdelplata.example', 'GERENCIA', 'cpereira', '');
INSERT INTO LG000014 (codigo, nombre, mail, seccion, UsrName, Pswd) VALUES (4, 'Ana Sosa', 'ana.sosa@despachosdelplata.example', 'GERENCIA', 'asosa', '');
INSERT INTO LG000014 (codigo, nombre, mail, seccion, UsrName, Pswd) VALUES (5, 'Diego Martínez', 'diego.martinez@despachosdelplata.example', 'OPERACIONES', 'dmartinez', '');

-- Expense concepts (older layout). LIQ_IVA 1 gives tax indicator 3 at the program's
-- start-up, LIQ_IVA 0 gives 10 and a system concept gives 6. Currency 0 stands for none.
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (1, 'HONORARIOS DESPACHANTE', 250, 150, 'T', 1, 0, 840, 0, 0, 1, 'F', 1, 0, 1);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (2, 'TASA CONSULAR', 0, 0, 'F', 2, 0, 858, 1, 0, 0, 'F', 0, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (3, 'GUÍA DE TRÁNSITO', 35, 0, 'F', 2, 0, 858, 0, 0, 0, 'F', 0, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (4, 'TASA DE SERVICIOS ADUANEROS', 0, 0, 'F', 2, 0, 858, 1, 0, 0, 'F', 0, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (5, 'FLETE INTERNO', 180, 0, 'F', 2, 0, 858, 0, 0, 1, 'F', 1, 1, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (6, 'ALMACENAJE', 120, 0, 'F', 2, 0, 858, 0, 0, 1, 'F', 1, 1, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (7, 'GASTOS DE TERMINAL PORTUARIA', 0, 0, 'F', 2, 0, 840, 0, 0, 0, 'F', 1, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (8, 'ANTICIPO DE TRIBUTOS', 0, 0, 'F', 2, 0, 858, 1, 0, 0, 'T', 0, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (9, 'CERTIFICADO DE ORIGEN', 45, 0, 'F', 2, 0, 840, 0, 0, 1, 'F', 1, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (10, 'TIMBRES PROFESIONALES', 12, 0, 'F', 2, 0, 0, 0, 0, 0, 'F', 0, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (11, 'COMISIÓN BANCARIA', 0, 0, 'F', 3, 0, 858, 0, 1, 0, 'F', 1, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (12, 'GASTOS DE OFICINA', 0, 0, 'F', 3, 0, 858, 0, 0, 0, 'F', 1, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (13, 'DIGITALIZACIÓN DE DOCUMENTOS', 8, 0, 'F', 3, 0, 840, 0, 0, 1, 'F', 1, 0, 0);
INSERT INTO D0000012 (codigo, nombre, valor, minimo, defecto, tipo, sobre, moneda, grupo, sistema, VENTA, ANTICIPO, LIQ_IVA, LIQ_COFIS, LIQ_LEY) VALUES (14, 'PRECINTO ELECTRÓNICO', 60, 0, 'F', 2, 0, 840, 0, 0, 0, 'F', 0, 0, 0);

-- Roles of the concepts per company (1 company expense, 2 operation expense, 4 invoicing).
-- Concepts 11, 12 and 13 are company expenses and are not offered for billing items.
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (1, 1, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (1, 2, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (2, 1, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (2, 2, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (3, 1, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (4, 1, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (4, 2, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (5, 1, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (6, 1, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (6, 2, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (7, 1, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (8, 1, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (8, 2, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (9, 1, 6);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (10, 2, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (11, 1, 7);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (12, 1, 1);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (12, 2, 1);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (13, 1, 3);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (14, 1, 2);
INSERT INTO DUA00141 (concepto, empresa, tipoConcepto) VALUES (14, 2, 6);

-- Clients (older layout; the program copies them into its own client table at start-up).
-- tipo 4 = RUT, 2 = identity card.
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('211234560012', 4, 'IMPORTADORA DEL ESTE S.A.', 'IMPORTADORA DEL ESTE S.A.', 'Av. Italia 2345, Montevideo', 'IMPORTADORA DEL ESTE S.A.', '2601 4455', '', 'Importación de maquinaria agrícola', '', 1, 'T', 'T', 'F', 'F', 'Sofía Acosta', 'compras@importadoradeleste.example', '', '', 1, 0, 0, 1, 0, 0);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('214567890018', 4, 'FRIGORÍFICO SAN JOSÉ S.A.', 'FRIGORÍFICO SAN JOSÉ S.A.', 'Ruta 3 km 92, San José de Mayo', 'FRIGORÍFICO SAN JOSÉ S.A.', '4342 1180', '4342 1181', 'Faena y exportación de carne', 'Ruta 3 km 92', 1, 'T', 'T', 'F', 'F', 'Gonzalo Méndez', 'comex@frigorificosanjose.example', '', 'Exporta principalmente a China', 1, 1, 0, 1, 0, 0);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('217654320015', 4, 'COMERCIAL ARTIGAS LTDA.', 'COMERCIAL ARTIGAS LTDA.', 'Sarandí 560, Rivera', 'COMERCIAL ARTIGAS LTDA.', '4622 3090', '', 'Comercio de frontera', '', 2, 'T', 'F', 'F', 'F', 'Raúl Silveira', 'administracion@comercialartigas.example', '', '', 1, 1, 1, 0, 0, 0);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('210987650019', 4, 'VIÑEDOS DE CANELONES S.R.L.', 'VIÑEDOS DE CANELONES S.R.L.', 'Camino Folle s/n, Las Piedras', 'VIÑEDOS DE CANELONES S.R.L.', '2364 7720', '', 'Elaboración de vinos finos', 'Camino Folle s/n', 1, 'T', 'T', 'T', 'F', 'Valentina Ferrari', 'exportaciones@vinedoscanelones.example', '', 'Contribuyente de IMESI', 1, 1, 0, 0, 0, 0);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('213344550017', 4, 'TEXTIL PIRIÁPOLIS S.A.', 'TEXTIL PIRIÁPOLIS S.A.', 'Rambla de los Argentinos 1120, Piriápolis', 'TEXTIL PIRIÁPOLIS S.A.', '4432 5566', '', 'Confección de prendas de vestir', '', 2, 'T', 'T', 'F', 'T', 'Marcela Olivera', 'compras@textilpiriapolis.example', '', '', 1, 0, 0, 0, 0, 1452);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('12345678', 2, 'JUAN PÉREZ GONZÁLEZ', 'JUAN PÉREZ GONZÁLEZ', 'Bvar. Artigas 1580 ap. 302, Montevideo', 'JUAN PÉREZ GONZÁLEZ', '099 123 456', '', 'Particular', '', 3, 'F', 'F', 'F', 'F', '', 'juan.perez@correo.example', '', 'Importación de vehículo de uso personal', 0, 0, 0, 0, 0, 0);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('215566770011', 4, 'LOGÍSTICA RÍO NEGRO S.A.', 'LOGÍSTICA RÍO NEGRO S.A.', '18 de Julio 1205, Fray Bentos', 'LOGÍSTICA RÍO NEGRO S.A.', '4562 2210', '', 'Transporte y logística', '', 1, 'T', 'T', 'F', 'F', 'Federico Núñez', 'operaciones@logisticarionegro.example', '', '', 1, 0, 1, 1, 0, 0);
INSERT INTO DUA00004 (codigo, tipo, nombre, nombreA, direccion, nombre_fact, telefono, fax, actividad, dir_ind, nivel, cont_iva, cont_ant, cont_imesi, cofis, encargado, mail, pass_latu, observaciones, cli_dua, dest_exp, dest_tto, cli_doc_gral, num_reg_calzado, num_reg_vestimenta) VALUES ('219988770014', 4, 'ELECTRÓNICA MALVÍN S.A.', 'ELECTRÓNICA MALVÍN S.A.', 'Av. Rivera 4890, Montevideo', 'ELECTRÓNICA MALVÍN S.A.', '2619 3030', '', 'Importación de electrónica de consumo', '', 1, 'T', 'T', 'F', 'F', 'Pablo Cabrera', 'importaciones@electronicamalvin.example', '', '', 1, 0, 0, 0, 0, 0);

-- Customs files of some clients.
INSERT INTO D0000006 (importador, TIPO_OPER, dua) VALUES ('IMPORTADORA DEL ESTE S.A.', 10, 125034);
INSERT INTO D0000006 (importador, TIPO_OPER, dua) VALUES ('FRIGORÍFICO SAN JOSÉ S.A.', 40, 98211);
INSERT INTO D0000006 (importador, TIPO_OPER, dua) VALUES ('VIÑEDOS DE CANELONES S.R.L.', 40, 99107);
