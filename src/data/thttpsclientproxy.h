#pragma once

#include <QString>

// The proxy the HTTP(S) clients go through.
struct THttpsClientProxy
{
    enum TAutentication { None = 0, Basic = 1, Digest = 2, Ntlm = 3 };

    QString Host;
    QString user;
    QString password;
    int Autentication = None;
    int Port = 0;

    bool enabled() const { return !Host.trimmed().isEmpty(); }

    // The program-wide record when its host is set, otherwise the values of the current user's
    // registry key "Software\Quorvanta\Proxy" (each missing value is created empty or zero).
    static THttpsClientProxy inEffect();
};

// Empty unless a program fills it; takes precedence over the registry.
extern THttpsClientProxy HttpsClientProxy;
