#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class DBConn;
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
    void creo_objetos_globales();
    template <typename T, typename... Args>
    void creo(T *&global, Args... args);

    QStringList arguments_;
    std::vector<std::unique_ptr<DBConn>> conexiones_;
    // Declared after the connections, so the objects go before the connections they use.
    std::vector<std::shared_ptr<void>> objetos_globales_;
};
