"""The table that "Wykres" on the "Obwód RC" tab makes for a DC source of 10 V charging 1000 ohms
and 0.0001 F from 0 V over 1 s, from the closed forms: Uz = 10, Uc = 10 (1 - e^(-10 t)),
Ur = 10 e^(-10 t), each in fixed format with precision 3 and 6 digits, comma as separator.

Usage: python3 rctable.py csv|text <file>
  csv:  as the program saves it: quoted cells, commas, CR LF, Windows-1250;
  text: as it copies it: tab-separated cells, LF, UTF-8.
"""
import sys
from decimal import Decimal, getcontext, ROUND_HALF_UP

getcontext().prec = 60


def fixed(v):
    v = Decimal(v)
    if v == 0:
        return "0,000000"
    exponent = v.copy_abs().adjusted() + 1          # X: 1 for 1 to 9.99
    step = Decimal(10) ** max(exponent - 3, -6)     # three significant digits or six decimals
    text = f"{v.quantize(step, rounding=ROUND_HALF_UP):.6f}"
    return text.replace(".", ",")


def rows():
    yield ["t [s]", "Uz [V]", "Uc [V]", "Ur [V]"]
    for k in range(1, 420):
        t = Decimal(k) / 420
        decay = (Decimal(-10) * t).exp()
        yield [fixed(t), fixed(10), fixed(10 - 10 * decay), fixed(10 * decay)]


def main(form, path):
    if form == "csv":
        lines = (",".join('"' + c + '"' for c in cells) + "\r\n" for cells in rows())
        with open(path, "wb") as out:
            out.write("".join(lines).encode("cp1250"))
    elif form == "text":
        with open(path, "w", encoding="utf-8") as out:
            out.write("".join("\t".join(cells) + "\n" for cells in rows()))
    else:
        sys.exit(f"rctable.py: unknown form {form!r}; csv or text")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
