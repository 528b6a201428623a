"""The SMTP server of the mail tests: aiosmtpd on 127.0.0.1 with the handler of smtp_capture.py.

Options: --port N (required); --tlscert FILE --tlskey FILE offer STARTTLS without requiring it;
--auth offers AUTH PLAIN and LOGIN on every connection, plain ones too, accepts any credentials
(refuses them all with --refuse-logins) and records each attempt (login, password, whether the
connection was encrypted) as one JSON line of $QM_SMTP_DIR/auth.jsonl; --stall answers EHLO and
then never answers the next command; --max-bytes N refuses messages larger than N bytes.
"""
import argparse
import asyncio
import json
import os
import logging
import pathlib
import ssl

from aiosmtpd.smtp import SMTP, AuthResult

import smtp_capture


def authenticator(accepts):
    def record_authentication(server, session, envelope, mechanism, auth_data):
        attempt = {'mechanism': mechanism,
                   'login': auth_data.login.decode('utf-8', 'replace'),
                   'password': auth_data.password.decode('utf-8', 'replace'),
                   'tls': session.ssl is not None}
        with open(pathlib.Path(os.environ['QM_SMTP_DIR']) / 'auth.jsonl', 'a') as attempts:
            attempts.write(json.dumps(attempt) + '\n')
        return AuthResult(success=accepts, handled=False)
    return record_authentication


def tls_context(options):
    if not options.tlscert:
        return None
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.check_hostname = False
    context.load_cert_chain(options.tlscert, options.tlskey)
    return context


def main():
    logging.getLogger('mail.log').setLevel(logging.ERROR)  # aiosmtpd's own deprecation notes
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, required=True)
    parser.add_argument('--tlscert')
    parser.add_argument('--tlskey')
    parser.add_argument('--auth', action='store_true')
    parser.add_argument('--refuse-logins', action='store_true')
    parser.add_argument('--stall', action='store_true')
    parser.add_argument('--max-bytes', type=int)
    options = parser.parse_args()
    handler = smtp_capture.Captura(stall=options.stall)
    settings = {}
    if options.auth:
        settings.update(authenticator=authenticator(not options.refuse_logins),
                        auth_require_tls=False)
    if options.max_bytes:
        settings.update(data_size_limit=options.max_bytes)

    def factory():
        return SMTP(handler, tls_context=tls_context(options), require_starttls=False, **settings)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    loop.run_until_complete(loop.create_server(factory, host='127.0.0.1', port=options.port))
    loop.run_forever()


if __name__ == '__main__':
    main()
