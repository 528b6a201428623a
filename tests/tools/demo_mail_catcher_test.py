"""The demo's mail catcher keeps every message, whatever it holds, inside its own folder."""
import asyncio
import pathlib
import sys
import tempfile
import types
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tools'))
import demo_mail_catcher  # noqa: E402


def envelope(content, *recipients):
    return types.SimpleNamespace(content=content, rcpt_tos=list(recipients))


HTML = (b'Subject: Pedido\r\nMIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\n\r\n'
        b'<a href="http://127.0.0.1:8089/respuesta?t=x">Aceptar</a>\r\n')


class CatcherTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.catcher = demo_mail_catcher.Catcher(pathlib.Path(self.folder.name) / 'correo')

    def tearDown(self):
        self.folder.cleanup()

    def deliver(self, content, *recipients):
        return asyncio.run(self.catcher.handle_DATA(None, None, envelope(content, *recipients)))

    def files(self):
        return sorted(p.name for p in self.catcher.folder.iterdir())

    def test_keeps_the_message_and_its_html_part(self):
        self.assertTrue(self.deliver(HTML, 'ana.sosa@despachos.example').startswith('250'))
        self.assertEqual(self.files(), ['0001-ana.sosa@despachos.example.eml',
                                        '0001-ana.sosa@despachos.example.html'])
        html = (self.catcher.folder / '0001-ana.sosa@despachos.example.html').read_text()
        self.assertIn('respuesta?t=x', html)

    def test_hostile_recipients_and_undecodable_parts_stay_inside_the_folder(self):
        cases = [
            (HTML, '../../etc/passwd'),
            (HTML.replace(b'charset=utf-8', b'charset=x-desconocido'), 'a@b'),
            (b'Content-Type: text/html; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n'
             b'!!!no es base64', 'c@d'),
            (b'\\xff\\xfe\\x00basura', ''),
            (HTML, 'x' * 500 + '@y'),
        ]
        for content, recipient in cases:
            with self.subTest(recipient=recipient[:20]):
                self.assertTrue(self.deliver(content, recipient).startswith('250'))
        names = self.files()
        self.assertEqual(len([n for n in names if n.endswith('.eml')]), len(cases))
        for name in names:
            self.assertNotIn('/', name)
            self.assertLess(len(name), 100)
            self.assertTrue((self.catcher.folder / name).resolve().parent == self.catcher.folder.resolve())


if __name__ == '__main__':
    unittest.main()
