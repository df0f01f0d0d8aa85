"""Checks of what the acceptance run leaves: the saved TXT and LAY against the engine's own answer
to the request, the PDF report's text, the chart's picture, the files the program still holds."""

import os
import struct
import subprocess
import tempfile
import zlib
from decimal import ROUND_HALF_UP, Decimal


def boxes_drawn(frame):
    """The boxes openbox draws on a window's title bar, read from what it says of the window: a close
    box on every title bar, a minimise box where it allows minimising, a maximise box on every window
    but a toolbar or a menu (also on one it does not let maximise: a window of a fixed size)."""
    left, right, top, bottom = frame.extents or [0, 0, 0, 0]
    if top <= bottom:  # no title bar: the top edge is a border like the others
        return set()
    boxes = {"fechar"}
    if "_NET_WM_ACTION_MINIMIZE" in frame.actions:
        boxes.add("minimizar")
    if (frame.types or ["_NET_WM_WINDOW_TYPE_NORMAL"])[0] not in ("_NET_WM_WINDOW_TYPE_TOOLBAR",
                                                                   "_NET_WM_WINDOW_TYPE_MENU"):
        boxes.add("maximizar")
    return boxes


def window_boxes(frames, expected):
    """Every window of the run that has a form's boxes is drawn with those boxes and no others."""
    wrong = [f"{title}: {sorted(boxes_drawn(frames[title]))} em vez de {sorted(boxes)}"
             for title, boxes in expected.items() if title in frames and boxes_drawn(frames[title]) != boxes]
    unseen = [title for title in expected if title not in frames]
    assert not wrong and not unseen, "botões da barra de título: " + "; ".join(
        wrong + [f"{title}: janela não vista" for title in unseen])


def engine_answer(sql, folder, statement):
    """Rows of qav94-sql's answer: the engine the program queries, asked directly."""
    with tempfile.NamedTemporaryFile("w", suffix=".sql", encoding="utf-8", delete=False) as file:
        file.write(statement)
    try:
        out = subprocess.run([sql, folder, file.name], check=True,
                             capture_output=True, text=True, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    finally:
        os.unlink(file.name)
    lines = out.stdout.splitlines()
    assert lines and lines[-1].startswith("ROWS "), out.stdout
    return [line.split("\t") for line in lines[:-1]]


def layout(lay_path):
    """(heading, width) of each column the LAY file describes."""
    columns = []
    with open(lay_path, encoding="cp1252", newline="") as lay:
        text = lay.read()
    assert "\r\n" in text, "o LAY não tem fins de linha CR LF"
    for line in text.split("\r\n")[2:]:
        if not line.strip():
            break
        columns.append((line[:50].rstrip(), int(line[50:].strip())))
    return columns


def saved_result(sql, folder, saved, request):
    expected = engine_answer(sql, folder, request.statement)
    assert expected, "a consulta do motor não tem linhas: o pedido não serve para conferir"
    columns = layout(saved + ".LAY")
    assert [heading for heading, _ in columns] == request.headings, columns
    with open(saved + ".TXT", encoding="cp1252", newline="") as txt:
        rows = txt.read().split("\r\n")
    assert rows[-1] == "", "o TXT não termina numa linha inteira"
    rows = rows[:-1]
    assert len(rows) == len(expected), f"{len(rows)} linhas no TXT, {len(expected)} na resposta do motor"
    for number, (row, answer) in enumerate(zip(rows, expected), 1):
        at = 0
        for index, ((heading, width), value) in enumerate(zip(columns, answer)):
            field = row[at:at + width]
            # UF, COD_ITEM and NOME_ITEM as text, the measures as numbers (zero-filled in the TXT).
            same = field.strip() == value if index < 3 else Decimal(field) == Decimal(value or "0")
            assert same, f"linha {number}, {heading}: \"{field}\" no TXT, \"{value}\" na resposta"
            at += width + 1  # one blank between fields
        assert len(row) == at, f"linha {number} do TXT tem {len(row)} caracteres, o leiaute {at}"


def pdf_report(pdf, sql, folder, request):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                          text=True).stdout
    assert "SAFRALIS - 1994" in text and "PAG. 1" in text, text[:500]
    expected = engine_answer(sql, folder, request.statement)
    blocks = text.split("NOME DO ÍTEM GEOGRÁFICO")[1:]
    assert len(blocks) == len(expected), f"{len(blocks)} itens no relatório, {len(expected)} na resposta"
    for block, answer in zip(blocks, expected):
        lines = block.splitlines()
        assert lines[0].strip() == answer[2], (lines[0], answer[2])
        for line, value in zip(lines[1:], answer[3:]):
            if not value:  # a missing figure prints blank: the line ends with the unit
                assert not line.rstrip()[-1:].isdigit(), f"\"{line}\" deveria terminar sem número"
                continue
            whole = Decimal(value).quantize(Decimal(1), ROUND_HALF_UP)
            shown = f"{int(whole):,}".replace(",", ".")
            assert line.rstrip().endswith(" " + shown), f"\"{line}\" deveria terminar em {shown}"


def png_pixels(path):
    """Width, height and the RGBA rows of an 8-bit RGB or RGBA PNG (what the chart writes)."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} não é PNG"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunk = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
        at += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), f"PNG de profundidade {depth}, cor {colour}"
    step = 4 if colour == 6 else 3
    raw, stride, rows, previous = zlib.decompress(idat), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, [[row[i:i + 3] for i in range(0, stride, step)] for row in rows]


def chart_image(path, size):
    width, height, rows = png_pixels(path)
    assert (width, height) == size, f"imagem de {width} x {height}, esperada {size[0]} x {size[1]}"
    pixels = [pixel for row in rows for pixel in row]
    background = max(set(pixels), key=pixels.count)
    drawn = sum(1 for pixel in pixels if pixel != background) / len(pixels)
    assert len(set(pixels)) >= 8 and drawn > 0.05, f"imagem quase vazia: {len(set(pixels))} cores, {drawn:.1%}"


def files_held_open(pid, folder):
    held = []
    fds = f"/proc/{pid}/fd"
    for fd in os.listdir(fds):
        try:
            target = os.readlink(os.path.join(fds, fd))
        except OSError:
            continue
        if target.startswith(folder + os.sep):
            held.append(target)
    return held
