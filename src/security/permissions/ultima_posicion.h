#pragma once

// Position of the last item of a list that meets the condition; -1 when none does. The
// family's collections answer lookups with their last match.
template <typename Lista, typename Condicion>
int ultima_posicion(const Lista &items, Condicion cumple)
{
    for (auto i = items.size() - 1; i >= 0; --i) {
        if (cumple(items.at(i)))
            return static_cast<int>(i);
    }
    return -1;
}
