/*
 * Maps an executable file name to the family's program id and description by matching its
 * upper-cased base name against a fixed table.
 */
#include "program_family.h"

#include <QFileInfo>

#include <array>

namespace {

struct FamilyMember
{
    int id;
    const char *name;
    const char *description;
};

constexpr std::array kFamily{
    FamilyMember{5, "COTIZACIONES", "Cotizaciones"},
};

}  // namespace

TProgram ProgramFamily::doy_programa(const QString &executableName)
{
    TProgram program;
    // completeBaseName drops only the last suffix: "cotizaciones.exe" gives "COTIZACIONES", which
    // matches id 5.
    program.nombre = QFileInfo(executableName).completeBaseName().toUpper();
    for (const FamilyMember &member : kFamily) {
        if (program.nombre == QLatin1StringView(member.name)) {
            program.id = member.id;
            program.descripcion = QString::fromUtf8(member.description);
        }
    }
    return program;
}
