#!/usr/bin/env bash
# Rebuilds the fuzzers' seed folders in tests/fuzz/: the real question files, help text and sound
# effects, a few single lines and small WAV files in every encoding the sound library reads.
# Reruns give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/need.sh
need sox sox

fuzz=tests/fuzz
rm -rf "$fuzz/fuzz_vragen" "$fuzz/fuzz_help" "$fuzz/fuzz_wav"
mkdir -p "$fuzz/fuzz_vragen" "$fuzz/fuzz_help" "$fuzz/fuzz_wav"

# Question lines.
cp assets/Data/tumbelo1.txt "$fuzz/fuzz_vragen/tumbelo1.txt"
cp assets/Data/tumbelo2.txt "$fuzz/fuzz_vragen/tumbelo2.txt"
/usr/bin/python3 - "$fuzz/fuzz_vragen" <<'PY'
import sys, pathlib
out = pathlib.Path(sys.argv[1])
one = rb"\Beeld\Fruit\appel.png|appel|kersen|aardbei|perzik|appel"
two = rb"kersen|\Beeld\Fruit\aardbei.png|\Beeld\Fruit\appel.png|\Beeld\Fruit\kersen.png|\Beeld\Fruit\pruim.png|3"
seeds = {
    "een_regel_1.txt": one + b"\r\n",
    "een_regel_2.txt": two + b"\n",
    "utf8_bom.txt": b"\xef\xbb\xbf" + one.replace(b"appel|kersen", "appel|crème".encode()) + b"\r\n",
    "windows1252.txt": one.replace(b"perzik", b"perzik\x80\xe9") + b"\r\n",
    "buiten_de_map.txt": rb"\..\Beeld\Fruit\appel.png|appel|a|b|c|appel" + b"\r\n",
    "schijfnaam.txt": rb"C:\Beeld\Fruit\appel.png|appel|a|b|c|appel" + b"\r\n",
    "hoofdletters.txt": rb"\BEELD\fruit\Appel.PNG|appel|a|b|c|appel" + b"\r\n",
    "nummer_5.txt": two[:-1] + b"5\r\n",
    "vijf_velden.txt": b"a|b|c|d|e\r\n",
    "lege_regels.txt": b"\r\n\n\r\n" + one + b"\r\n",
}
for name, data in seeds.items():
    (out / name).write_bytes(data)
PY

# Help text.
cp assets/Data/Help.txt "$fuzz/fuzz_help/Help.txt"
/usr/bin/python3 - "$fuzz/fuzz_help" <<'PY'
import sys, pathlib
out = pathlib.Path(sys.argv[1])
seeds = {
    "regels.txt": b"UITLEG BIJ TUMBELO\r\n\r\nDag! Fijn dat je er bent.\r\n",
    "utf8_bom.txt": "\ufeffcrème fraîche\nappel\n".encode(),
    "windows1252.txt": b"cr\xe8me \x80 \x93fruit\x94\r\n",
    "zonder_einde.txt": b"laatste regel zonder einde",
    # A line past the 4096-byte limit, cut inside a two-byte character.
    "lange_regel.txt": b"a" * 4095 + "é".encode() + b"rest\nvolgende\n",
}
for name, data in seeds.items():
    (out / name).write_bytes(data)
PY

# Sound effects: the real two, and short tones in each encoding.
cp assets/Geluid/goed.wav "$fuzz/fuzz_wav/goed.wav"
cp assets/Geluid/fout.wav "$fuzz/fuzz_wav/fout.wav"
tone() { # name, sox output options
    local name=$1
    shift
    sox -R -n -t wav "$@" "$fuzz/fuzz_wav/$name.wav" synth 0.02 sine 440
}
tone pcm8_mono_8000 -r 8000 -c 1 -e unsigned-integer -b 8
tone pcm16_stereo_22050 -r 22050 -c 2 -e signed-integer -b 16
tone pcm24_mono_48000 -r 48000 -c 1 -e signed-integer -b 24
tone pcm32_mono_11025 -r 11025 -c 1 -e signed-integer -b 32
tone float32_stereo_44100 -r 44100 -c 2 -e floating-point -b 32
tone ulaw_mono_8000 -r 8000 -c 1 -e u-law
tone alaw_mono_8000 -r 8000 -c 1 -e a-law
tone ima_adpcm_mono_11025 -r 11025 -c 1 -e ima-adpcm
tone ms_adpcm_stereo_22050 -r 22050 -c 2 -e ms-adpcm

# Headers that once cost gigabytes: a data chunk that claims 3 GiB, and a rate of 1 Hz.
/usr/bin/python3 - "$fuzz/fuzz_wav" <<'PY'
import struct, sys, pathlib
out = pathlib.Path(sys.argv[1])
def wav(rate, data, claimed=None):
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data) if claimed is None else claimed) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body
tone = bytes(128 + (40 if i % 16 < 8 else -40) for i in range(160))
(out / "regress_data_claims_3GiB.wav").write_bytes(wav(8000, tone, 0xC0000000))
(out / "regress_rate_1Hz.wav").write_bytes(wav(1, tone * 20))
# Speech: what the synthesiser writes to a pipe, 16-bit mono at 22050 Hz with the sizes of a
# stream of unknown length, whole and cut off inside a sample; and sizes of 0xFFFFFFFF.
def streamed(samples, riff, data):
    fmt = struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16)
    pcm = b"".join(struct.pack("<h", 8000 if i % 50 < 25 else -8000) for i in range(samples))
    return (b"RIFF" + struct.pack("<I", riff) + b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt
            + b"data" + struct.pack("<I", data) + pcm)
(out / "spraak_stroom.wav").write_bytes(streamed(441, 0x7FFFF024, 0x7FFFF000))
(out / "spraak_afgebroken.wav").write_bytes(streamed(441, 0x7FFFF024, 0x7FFFF000)[:-1])
(out / "spraak_4GiB.wav").write_bytes(streamed(441, 0xFFFFFFFF, 0xFFFFFFFF))
# Texts to be read aloud: the same bytes are cleaned as speech text too.
(out / "tekst_haken.txt").write_bytes("[[h@l]] [\u00ad[appel] \x01 crème\u2028peer".encode())
# Found by fuzz_wav: no RIFF header at all, and again a data chunk that claims 3 GiB.
import base64
(out / "regress_no_riff_3GiB.wav").write_bytes(base64.b64decode(
    "V0FWRWZtdCAQAAAAAQABAEAfAABAHwAAAQAIAGRhdGEAAADAqKioqKioqKhYWFhYWFhYWKioqKioqKioWFhYWFhYWFio"
    "qKioqKioqFhYWFhYWFhYqKioqKioqKhYWFhYWFhYWAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAOgAAAAAA"
    "AAAA"))
PY
