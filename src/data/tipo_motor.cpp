#include "tipo_motor.h"

namespace {

struct EngineRule
{
    const char *fragment;
    const char *engine;
};

// Every rule is tested in this order and a later match overrides an earlier one.
constexpr EngineRule kEngineRules[] = {
    {"POSTGRESQL", "POSTGRESQL"}, {"SQLITE", "SQLITE"},       {"ACCESS", "ACCESS"},
    {"INTERBASE", "INTERBASE"},   {"ADAPTIVE", "SYBASE"},     {"IB7", "INTERBASE"},
    {"SQL SERVER", "SQLSERVER"},  {"ORACLE", "ORACLE"},       {"MYSQL", "MYSQL"},
    {"DBASE", "DBF"},
};

}  // namespace

QString tipo_motor_de_descripcion(const QString &descripcion)
{
    const QString upper = descripcion.toUpper();
    QString engine;
    for (const EngineRule &rule : kEngineRules) {
        if (upper.contains(QLatin1StringView(rule.fragment)))
            engine = QLatin1StringView(rule.engine);
    }
    return engine;
}
