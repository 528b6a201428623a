#pragma once

class QComboBox;

// The combo helpers of the base layer on a real combo box.
int doy_codigo_combo(const QComboBox *combo);
void posiciono_codigo_combo(QComboBox *combo, int codigo);
int doy_objeto_combo(const QComboBox *combo);
void posiciono_objeto_combo(int codigo, QComboBox *combo);
