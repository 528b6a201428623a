"""aiosmtpd handler of the mail tests: refuses recipients whose address starts with
"rechazado" and writes every accepted message, parsed (text parts decoded, others in base64),
as one JSON file into $QM_SMTP_DIR (with whether it came over an encrypted connection, and the
instant its Date header names, in seconds since the epoch, or null when it names none). A stalling handler never answers MAIL."""
import asyncio
import base64
import email
import email.header
import email.policy
import email.utils
import json
import os
import pathlib


def _header(message, name):
    value = message.get(name, '')
    return str(email.header.make_header(email.header.decode_header(value)))


def _parts(message):
    for part in message.walk():
        if part.is_multipart():
            continue
        payload = part.get_payload(decode=True)
        text = part.get_content_maintype() == 'text'
        yield {'type': part.get_content_type(),
               'encoding': part.get('Content-Transfer-Encoding', ''),
               'filename': part.get_filename() or '',
               'body': payload.decode(part.get_content_charset() or 'utf-8') if text else '',
               'base64': '' if text else base64.b64encode(payload).decode('ascii')}


def _date_seconds(message):
    try:
        return email.utils.parsedate_to_datetime(message.get('Date', '')).timestamp()
    except (TypeError, ValueError):
        return None


class Captura:
    def __init__(self, stall=False):
        self.stall = stall

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.stall:
            await asyncio.sleep(3600)
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return '250 OK'

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith('rechazado'):
            return '550 5.1.1 Buzon inexistente'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        folder = pathlib.Path(os.environ['QM_SMTP_DIR'])
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.compat32)
        record = {'mail_from': envelope.mail_from, 'rcpt_tos': envelope.rcpt_tos,
                  'tls': session.ssl is not None,
                  'headers': {name: _header(message, name)
                              for name in ('From', 'To', 'Subject', 'Date', 'Message-ID')},
                  'date_seconds': _date_seconds(message),
                  'header_names': list(message.keys()),
                  'parts': list(_parts(message))}
        count = len(list(folder.glob('*.json')))
        temporary = folder / 'incoming.tmp'
        temporary.write_text(json.dumps(record))
        temporary.rename(folder / f'{count:04d}.json')
        return '250 Message accepted for delivery'
