-- Demo data of the quotation database (alias COTI).

-- Condition and base magnitudes of each operation type (DSMRA has a single one).
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (1, 'VALOR CIF', 'DUA');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (2, 'VALOR FOB', 'DUA');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (3, 'PESO BRUTO (KG)', 'DUA');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (4, 'CANTIDAD DE BULTOS', 'DUA');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (5, 'CANTIDAD DE CONTENEDORES', 'DUA');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (6, 'CANTIDAD DE ÍTEMS DEL DUA', 'DUA');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (7, 'VALOR DE LA MERCADERÍA', 'OTRAS OPERACIONES');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (8, 'PESO BRUTO (KG)', 'OTRAS OPERACIONES');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (9, 'METROS CÚBICOS', 'OTRAS OPERACIONES');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (10, 'DÍAS DE ALMACENAJE', 'OTRAS OPERACIONES');
INSERT INTO COTIVARIABLES (codigo, condicion, tipo) VALUES (11, 'CANTIDAD DE CONTENEDORES', 'DSMRA');

-- Non-acceptance codes.
INSERT INTO COTI0006 (codigo, nombre) VALUES ('PRECIO', 'PRECIO SUPERIOR AL DE LA COMPETENCIA');
INSERT INTO COTI0006 (codigo, nombre) VALUES ('PLAZO', 'PLAZO DE PAGO NO ACEPTADO');
INSERT INTO COTI0006 (codigo, nombre) VALUES ('ALCANCE', 'EL SERVICIO NO CUBRE LO SOLICITADO');
INSERT INTO COTI0006 (codigo, nombre) VALUES ('CLIENTE', 'EL CLIENTE DESISTIÓ DE LA OPERACIÓN');
INSERT INTO COTI0006 (codigo, nombre) VALUES ('VIGENCIA', 'VIGENCIA DEMASIADO CORTA');

-- Quotations. General ones (1-8) have no client; 6 keeps an empty client, as older rows do.
-- States: 0 being prepared, 1 awaiting answer, 2 accepted, 3 rejected. 1 extends 7;
-- particular ones derive from accepted general ones through padre.
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (1, 'IMPORTACIÓN MARÍTIMA MONTEVIDEO 2026', 1, 1, 11, 1, 1, '20260101', '20261231', 1, '20251215', 2, 7, 'Tarifa general para importaciones por el puerto de Montevideo', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (2, 'IMPORTACIÓN AÉREA CARRASCO 2026', 1, 1, 0, 2, 2, '20260101', '20261231', 1, '20251218', 2, 0, 'Carga aérea general y courier comercial', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (3, 'EXPORTACIÓN TERRESTRE RIVERA', 1, 3, 31, 5, 3, '18991230', '18991230', 2, '20261204', 0, 0, 'En preparación para la zafra 2027', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (4, 'TRÁNSITO FLUVIAL NUEVA PALMIRA', 1, 4, 42, 7, 4, '20261201', '20271130', 2, '20261120', 1, 0, 'Tránsito de granos por barcaza', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (5, 'ALMACENAJE EN DEPÓSITO PROPIO', 0, 1, 1, 0, 0, '20251101', '20261031', 1, '20251110', 3, 0, 'Tarifa por metro cúbico y día', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (6, 'DSMRA TRASLADO A ZONA FRANCA', 2, 1, 0, 1, 3, '20261201', '20271231', 1, '20261205', 1, 0, 'Traslados desde el puerto a Zona Franca Libertad', '', NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (7, 'IMPORTACIÓN MARÍTIMA MONTEVIDEO 2025', 1, 1, 11, 1, 1, '20250101', '20251231', 1, '20241210', 2, 0, 'Tarifa 2025, prorrogada por la de 2026', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (8, 'TARIFA MÍNIMA GENERAL', -1, 0, 0, 0, 0, '20260101', '20261231', 3, '20260110', 2, 0, 'Honorario mínimo para cualquier operación', NULL, NULL, NULL, NULL);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (9, 'IMPORTADORA DEL ESTE - MARÍTIMA 2026', 1, 1, 11, 1, 1, '20260115', '20261231', 2, '20260112', 2, 1, 'Descuento por volumen anual', 'IMPORTADORA DEL ESTE S.A.', 30, 1, 1);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (10, 'FRIGORÍFICO SAN JOSÉ - CARGA AÉREA', 1, 1, 0, 2, 2, '20261201', '20271130', 2, '20261201', 1, 2, 'Muestras y repuestos por vía aérea', 'FRIGORÍFICO SAN JOSÉ S.A.', 15, 0, 2);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (11, 'COMERCIAL ARTIGAS - EXPORTACIÓN', 1, 3, 31, 5, 3, '18991230', '18991230', 1, '20261210', 0, 0, '', 'COMERCIAL ARTIGAS LTDA.', 30, 1, 1);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (12, 'VIÑEDOS DE CANELONES - ALMACENAJE', 0, 1, 1, 0, 0, '20260301', '20270228', 1, '20260220', 3, 8, 'El cliente consiguió otro depósito', 'VIÑEDOS DE CANELONES S.R.L.', 60, 1, 1);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (13, 'IMPORTADORA DEL ESTE - MARÍTIMA 2025', 1, 1, 11, 1, 1, '20250110', '20251231', 2, '20250105', 2, 7, '', 'IMPORTADORA DEL ESTE S.A.', 30, 1, 1);
INSERT INTO COTI0001 (codigo, nombre, tipo_oper, operativa, sub_operativa, receptoria, transporte, vigencia_desde, vigencia_hasta, funcionario, fecha, estado, padre, observacion, cliente, plazo_pago, liq_comision, empresa) VALUES (14, 'ELECTRÓNICA MALVÍN - CARRASCO', 1, 1, 0, 2, 2, '18991230', '18991230', 2, '20261211', 0, 2, '', 'ELECTRÓNICA MALVÍN S.A.', 45, 1, 2);

-- Billing items (modes: 0 amount set in the item, 1 the same up to the imputed expenses,
-- 2 sum of the imputed expenses; currencies 840 US dollar, 858 Uruguayan peso).
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (1, 1, 'HONORARIOS PROFESIONALES', 0, 840, 150, 1500, 'Según valor CIF declarado', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (1, 2, 'GASTOS PORTUARIOS', 2, 858, 0, 0, '', 1, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (1, 3, 'TRIBUTOS Y TASAS', 2, 858, 0, 0, 'Se facturan al costo', 0, 10);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (2, 1, 'HONORARIOS PROFESIONALES', 0, 840, 120, 1200, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (2, 2, 'TASAS', 2, 858, 0, 0, '', 0, 10);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (3, 1, 'HONORARIOS DE EXPORTACIÓN', 1, 840, 80, 600, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (4, 1, 'GESTIÓN DE TRÁNSITO', 0, 840, 100, 400, 'Por contenedor', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (4, 2, 'PRECINTO Y GUÍA', 2, 858, 0, 0, '', 0, 10);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (5, 1, 'ALMACENAJE', 0, 858, 1500, 0, 'Mínimo un mes', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (6, 1, 'TRASLADO A ZONA FRANCA', 0, 840, 60, 300, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (7, 1, 'HONORARIOS PROFESIONALES', 0, 840, 140, 1400, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (8, 1, 'HONORARIOS MÍNIMOS', 0, 840, 100, 100, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (9, 1, 'HONORARIOS PROFESIONALES', 0, 840, 130, 1300, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (9, 2, 'GASTOS PORTUARIOS', 2, 858, 0, 0, '', 1, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (10, 1, 'HONORARIOS PROFESIONALES', 0, 840, 110, 1100, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (11, 1, 'HONORARIOS DE EXPORTACIÓN', 1, 840, 80, 500, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (12, 1, 'ALMACENAJE', 0, 858, 1200, 0, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (13, 1, 'HONORARIOS PROFESIONALES', 0, 840, 125, 1250, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (14, 1, 'HONORARIOS PROFESIONALES', 0, 840, 120, 1200, '', 0, 3);
INSERT INTO COTI0003 (CodCoti, Orden, nombre_cliente, modo_liquidacion, moneda, minimo, maximo, observa, abrir_conceptos, indfact) VALUES (14, 2, 'TASAS', 2, 858, 0, 0, '', 0, 10);

-- Expense concepts imputed to the billing items.
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (1, 1, 1, 1, 1500, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (1, 2, 1, 7, 0, 840, 1, 1, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (1, 2, 2, 5, 180, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (1, 3, 1, 4, 0, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (1, 3, 2, 8, 0, 858, 1, 0, 1, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (1, 3, 3, 10, 12, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (2, 1, 1, 1, 1200, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (2, 2, 1, 4, 0, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (2, 2, 2, 3, 35, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (3, 1, 1, 1, 600, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (3, 1, 2, 9, 45, 840, 0, 1, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (4, 1, 1, 1, 400, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (4, 2, 1, 14, 60, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (4, 2, 2, 3, 35, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (5, 1, 1, 6, 120, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (6, 1, 1, 1, 300, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (7, 1, 1, 1, 1400, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (9, 1, 1, 1, 1300, 840, 1, 0, 0, 1, 0);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (9, 2, 1, 7, 0, 840, 1, 1, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (10, 1, 1, 1, 1100, 840, 1, 0, 0, 1, 1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (11, 1, 1, 1, 500, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (12, 1, 1, 6, 120, 858, 1, 0, 0, 1, 1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (13, 1, 1, 1, 1250, 840, 1, 0, 0, 1, 0);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (14, 1, 1, 1, 1200, 840, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (14, 2, 1, 4, 0, 858, 1, 0, 0, 0, -1);
INSERT INTO COTI0004 (CodCoti, Orden_Rubro, Orden, concepto, maximo, moneda, siempre_cobra, separa_concepto, anticipa, liq_impuestos, sobre_liquida) VALUES (14, 2, 2, 2, 0, 858, 1, 0, 0, 0, -1);

-- Calculation lines of imputed concepts (9999999999 = no upper bound).
INSERT INTO COTI0007 (CodCoti, OrdenRubro, OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, valor, sobre) VALUES (1, 2, 1, 1, 5, 1, 9999999999, 1, 85, 5);
INSERT INTO COTI0007 (CodCoti, OrdenRubro, OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, valor, sobre) VALUES (1, 2, 2, 1, 0, 0, 0, 0, 180, 0);
INSERT INTO COTI0007 (CodCoti, OrdenRubro, OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, valor, sobre) VALUES (4, 2, 2, 1, 0, 0, 0, 0, 35, 0);
INSERT INTO COTI0007 (CodCoti, OrdenRubro, OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, valor, sobre) VALUES (9, 2, 1, 1, 5, 1, 9999999999, 1, 80, 5);
INSERT INTO COTI0007 (CodCoti, OrdenRubro, OrdenConc, Orden, condicion, desde, hasta, tipo_calculo, valor, sobre) VALUES (12, 1, 1, 1, 10, 1, 9999999999, 1, 4, 9);

-- Calculation lines of billing items (types: 0 fixed, 1 fixed per unit, 2 percentage).
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (1, 1, 1, 1, 0, 10000, 0, 150, 0);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (1, 1, 2, 1, 10000, 9999999999, 2, 1.5, 1);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (2, 1, 1, 0, 0, 0, 2, 1.2, 1);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (3, 1, 1, 2, 0, 50000, 0, 80, 0);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (3, 1, 2, 2, 50000, 9999999999, 2, 0.5, 2);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (4, 1, 1, 0, 0, 0, 1, 95, 5);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (5, 1, 1, 10, 1, 30, 1, 45, 9);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (5, 1, 2, 10, 31, 9999999999, 1, 60, 9);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (6, 1, 1, 0, 0, 0, 1, 60, 11);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (7, 1, 1, 0, 0, 0, 2, 1.4, 1);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (8, 1, 1, 0, 0, 0, 0, 100, 0);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (9, 1, 1, 1, 0, 10000, 0, 130, 0);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (9, 1, 2, 1, 10000, 9999999999, 2, 1.3, 1);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (10, 1, 1, 0, 0, 0, 2, 1.1, 1);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (11, 1, 1, 0, 0, 0, 0, 80, 0);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (12, 1, 1, 10, 1, 9999999999, 1, 40, 9);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (13, 1, 1, 0, 0, 0, 2, 1.25, 1);
INSERT INTO COTI0008 (CodCoti, Orden_Rubro, Orden, var_condicion, desde, hasta, tipo_calculo, valor, sobre_valor) VALUES (14, 1, 1, 0, 0, 0, 2, 1.2, 1);

-- Approval logs of the quotations that were sent. Groups: 1 Cotizadores, 2 Gerencia;
-- users 1-2 quote, 3-4 manage; user -1 and date 189912300000 mean no answer yet.
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (1, 1, 2, 1, 'A', '202512151030', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (1, 2, 2, 3, 'A', '202512161145', 'Aprobada');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (2, 1, 2, 1, 'A', '202512181600', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (2, 2, 2, 4, 'A', '202512190915', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (4, 1, 2, 2, 'A', '202611201010', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (4, 2, 1, -1, '', '189912300000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (5, 1, 2, 1, 'A', '202511101100', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (5, 2, 3, 3, 'R', '202511121430', 'PRECIO');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (6, 1, 2, 1, 'A', '202612051200', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (6, 2, 1, -1, '', '189912300000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (7, 1, 2, 1, 'A', '202412101000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (7, 2, 2, 3, 'A', '202412111000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (8, 1, 2, 3, 'A', '202601100900', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (8, 2, 2, 4, 'A', '202601101500', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (9, 1, 2, 2, 'A', '202601121000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (9, 2, 2, 3, 'A', '202601131100', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (10, 1, 2, 2, 'A', '202612011700', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (10, 2, 1, -1, '', '189912300000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (12, 1, 2, 1, 'A', '202602201200', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (12, 2, 3, 4, 'R', '202602231000', 'CLIENTE');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (13, 1, 2, 2, 'A', '202501051000', '');
INSERT INTO COTI0002 (CodCoti, grupo, estado, usuario, tipo, fecha, observacion) VALUES (13, 2, 2, 3, 'A', '202501061000', '');
