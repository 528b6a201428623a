#pragma once

// The certificate checking of every libcurl transfer of the program (HTTPS and SMTP): TLS 1.2 or
// later, the peer's certificate and host name verified against the system's certificate
// authorities followed by the installation's extra ones (ExtraCaFile). An extra authority file
// that cannot be read raises std::runtime_error. curl is the transfer's CURL handle.
void verifico_certificados(void *curl);
