"""The demo's mail server: takes every message on 127.0.0.1 and keeps it in a folder instead of
delivering it.

Each message is written as NNNN-<recipient>.eml (the whole message, for a mail program) and, when
it has an HTML part, as NNNN-<recipient>.html (that part alone, for a browser: the approval
request's "Aceptar" and "Rechazar" links work from there).

Usage: demo_mail_catcher.py --port N --dir FOLDER
"""
import argparse
import asyncio
import email
import email.policy
import logging
import pathlib
import re
import sys

from aiosmtpd.smtp import SMTP


def safe_name(address):
    return re.sub(r'[^A-Za-z0-9@._-]', '_', address)[:80] or 'destinatario'


class Catcher:
    def __init__(self, folder):
        self.folder = folder
        self.folder.mkdir(parents=True, exist_ok=True)

    def next_number(self):
        numbers = [int(p.name[:4]) for p in self.folder.glob('[0-9][0-9][0-9][0-9]-*')]
        return max(numbers, default=0) + 1

    async def handle_DATA(self, server, session, envelope):
        recipient = envelope.rcpt_tos[0] if envelope.rcpt_tos else ''
        stem = '%04d-%s' % (self.next_number(), safe_name(recipient))
        (self.folder / (stem + '.eml')).write_bytes(envelope.content)
        html = html_part(envelope.content)
        if html is not None:
            (self.folder / (stem + '.html')).write_text(html, encoding='utf-8')
        print('Correo para %s: %s' % (', '.join(envelope.rcpt_tos), self.folder / (stem + '.eml')),
              file=sys.stderr, flush=True)
        return '250 Message accepted for delivery'


def html_part(content):
    """The message's HTML part as text; None without one or when it cannot be decoded (the
    .eml file keeps the message whole)."""
    try:
        message = email.message_from_bytes(content, policy=email.policy.default)
        html = message.get_body(preferencelist=('html',))
        return None if html is None else html.get_content()
    except (LookupError, ValueError, UnicodeError):
        return None


def main():
    logging.getLogger('mail.log').setLevel(logging.ERROR)
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, required=True)
    parser.add_argument('--dir', required=True)
    options = parser.parse_args()
    handler = Catcher(pathlib.Path(options.dir))
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    try:
        loop.run_until_complete(loop.create_server(lambda: SMTP(handler), host='127.0.0.1',
                                                   port=options.port))
    except OSError as error:
        sys.exit('No se pudo abrir el servidor de correo del demo en el puerto %d: %s'
                 % (options.port, error.strerror))
    print('Correo del demo en 127.0.0.1:%d, guardado en %s' % (options.port, options.dir),
          file=sys.stderr, flush=True)
    loop.run_forever()


if __name__ == '__main__':
    main()
