/*
 * Supplies the proxy settings in effect. The program-wide HttpsClientProxy is used when it is
 * enabled. Otherwise the settings are read from the current user's registry key, where any missing
 * value is first written with its default.
 */
#include "thttpsclientproxy.h"

#include "registry.h"

THttpsClientProxy HttpsClientProxy;

namespace {

const QString kProxyKey = QStringLiteral("Software\\Quorvanta\\Proxy");
constexpr Registry::Hive kUser = Registry::Hive::CurrentUser;

// The value, created with the default when missing.
QString valueCreatedWhenMissing(const QString &name, const QString &defaultValue)
{
    // Reading creates a missing value, so the first call leaves HOST, USER and PASS empty and PORT
    // and AUTENTICATION at "0".
    if (!Registry::valueExists(kUser, kProxyKey, name)) {
        Registry::writeString(kUser, kProxyKey, name, defaultValue);
        return defaultValue;
    }
    return Registry::readString(kUser, kProxyKey, name);
}

QString textValue(const QString &name)
{
    return valueCreatedWhenMissing(name, QString());
}

int integerValue(const QString &name)
{
    // Stored text is trimmed before conversion, and anything that is not a number gives 0.
    return valueCreatedWhenMissing(name, QStringLiteral("0")).trimmed().toInt();
}

}  // namespace

THttpsClientProxy THttpsClientProxy::inEffect()
{
    // The program-wide settings are returned as a copy whenever they are enabled, and the registry
    // is not read.
    if (HttpsClientProxy.enabled())
        return HttpsClientProxy;
    THttpsClientProxy proxy;
    proxy.Host = textValue(QStringLiteral("HOST"));
    proxy.Port = integerValue(QStringLiteral("PORT"));
    proxy.Autentication = integerValue(QStringLiteral("AUTENTICATION"));
    proxy.user = textValue(QStringLiteral("USER"));
    proxy.password = textValue(QStringLiteral("PASS"));
    return proxy;
}
