#!/usr/bin/env python3
"""Writes seeds for design_file_fuzzer: one design file per object record of
the golden fixtures (every object kind, each 2-D symbology, every picture
form) and one each for a Windows and an enhanced metafile picture and an
icon, so that mutations start inside every reader rather than in the first
record of a long file.

    python3 fuzz/make_design_seeds.py <folder>
"""

import sys
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent.parent / 'tests' / 'fixtures'
sys.path.insert(0, str(FIXTURES))

import make_design_fixtures as f  # noqa: E402


def picture_records():
    v = f.CURRENT
    look = (f.brush(f.clWhite, 1), f.pen(f.clBlack, 0, '0.2'))
    pictures = FIXTURES / 'pictures'
    return {
        'wmf': f.record(9, f.header(v, 5, 5, 40, 30, *look),
                        f.picture_body(3, 0, False, (pictures / 'picture.wmf').read_bytes())),
        'emf': f.record(9, f.header(v, 5, 5, 40, 30, *look),
                        f.picture_body(3, 1, False, (pictures / 'picture.emf').read_bytes())),
        'icon': f.record(9, f.header(v, 5, 5, 10, 10, *look), f.picture_body(2, 0, False, f.tiny_icon())),
    }


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    prefix = f.design_prefix(f.CURRENT, f.OBJECTS_SHEET, f.CURRENT)
    seeds = {f'object_{i:02d}': r for i, r in enumerate(f.objects_records())}
    seeds.update({f'template_{i:02d}': r for i, r in enumerate(f.template_records())})
    seeds.update(picture_records())
    for name, record in seeds.items():
        (folder / f'{name}.dgn').write_bytes(prefix + record)
    print(f'{len(seeds)} seeds in {folder}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
