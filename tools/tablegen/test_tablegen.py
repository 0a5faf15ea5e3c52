"""Declarations the generator must refuse, each with a message that says where and why."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GOOD = "table VersionDef\n    m_id int32\n    m_version string\n"


def run(schemas, hand_files=()):
    with tempfile.TemporaryDirectory() as d:
        paths = []
        for i, text in enumerate(schemas):
            p = os.path.join(d, f"F{i}.tables")
            with open(p, "w", encoding="utf-8") as f:
                f.write(text)
            paths.append(p)
        hand = os.path.join(d, "hand")
        os.makedirs(hand)
        for name in hand_files:
            open(os.path.join(hand, name), "w").close()
        out = os.path.join(d, "out")
        r = subprocess.run([sys.executable, os.path.join(HERE, "tablegen.py"), "--out", out, "--hand", hand] + paths,
                           capture_output=True, text=True)
        files = sorted(os.listdir(os.path.join(out, "config", "tables"))) if r.returncode == 0 else []
        return r.returncode, r.stderr, files


class Refusals(unittest.TestCase):
    def test_good_schema_writes_a_header_and_source_per_family(self):
        code, err, files = run([GOOD, "table ItemDef\n"])
        self.assertEqual(code, 0, err)
        self.assertEqual(files, ["F0.cpp", "F0.h", "F1.cpp", "F1.h"])

    def test_faulty_declarations(self):
        cases = [
            (["table A\n    m_id int32\n    m_x float\n"], "unknown type 'float'"),
            (["table A\n    m_id int32\n    m_id string\n"], "declared twice"),
            (["    m_id int32\n"], "before the first 'table'"),
            (["table A\n    m_name string\n"], "must be int32 or int64"),
            (["table A  key m_iD\n    m_id int32\n"], "keyed by m_iD, but its first column is m_id"),
            (["table A  custom\n    m_id int32\n"], "AManager.h does not exist"),
            (["table A  sorted\n"], "unknown table option 'sorted'"),
            ([GOOD, GOOD], "already catalogued"),
        ]
        for schemas, message in cases:
            with self.subTest(message=message):
                code, err, _ = run(schemas)
                self.assertEqual(code, 1)
                self.assertIn(message, err)
                self.assertIn(".tables:", err)

    def test_custom_table_with_its_manager_file(self):
        code, err, _ = run(["table A  key m_a*10+m_b  custom\n    m_id int32\n"], ["AManager.h"])
        self.assertEqual(code, 0, err)


if __name__ == "__main__":
    unittest.main()
