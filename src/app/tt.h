#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class DBConn;
class ObjetosGlobales;
class TMailClient;
class StartupAliases;

// The hidden start-up form ("Tablas"): reads the aliases, opens the four databases and creates
// the program's shared objects (globales.h), which it keeps until the program ends.
class Tt : public QWidget
{
    Q_OBJECT

public:
    // arguments: the program's arguments without the program itself.
    explicit Tt(QStringList arguments, QWidget *parent = nullptr);
    ~Tt() override;

    // False when a database could not be opened; its message has been shown.
    bool FormCreate();

private:
    struct BaseDeDatos;

    bool conecto_bases(const StartupAliases &aliases);
    bool conecto(const BaseDeDatos &base);
    bool creo_objetos_globales_o_informo();

    QStringList arguments_;
    std::vector<std::unique_ptr<DBConn>> conexiones_;
    // Declared after the connections, so the objects go before the connections they use.
    std::unique_ptr<ObjetosGlobales> objetos_globales_;
    std::unique_ptr<TMailClient> cliente_correo_;
};
