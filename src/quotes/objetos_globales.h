#pragma once

#include <functional>
#include <memory>
#include <vector>

class DBConn;

// Owns the shared model objects of the windows (cotizaciones_globales.h, catalogos_globales.h):
// creates them in order on their connections and withdraws them from the globals when it goes.
// Creating some of them brings their tables up to date; a database error propagates.
class ObjetosGlobales
{
public:
    ObjetosGlobales() = default;
    ~ObjetosGlobales();
    ObjetosGlobales(const ObjetosGlobales &) = delete;
    ObjetosGlobales &operator=(const ObjetosGlobales &) = delete;

    void creo(DBConn *DbCoti, DBConn *DbDua, DBConn *DbContab, DBConn *DbAduana);

private:
    template <typename T, typename... Args>
    void creo(T *&global, Args... args);

    struct Objeto
    {
        std::shared_ptr<void> objeto;
        std::function<void()> retiro;  // withdraws it from its global
    };
    std::vector<Objeto> objetos_;
};
