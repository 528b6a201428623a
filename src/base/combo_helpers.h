#pragma once

class ItemList;

// Codes written before ':' in the item texts, and integers stored with the items.
int doy_codigo_combo(const ItemList &combo);
void posiciono_codigo_combo(ItemList &combo, int codigo);
int doy_objeto_combo(const ItemList &combo);
void posiciono_objeto_combo(int codigo, ItemList &combo);
