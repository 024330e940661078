// Fuzz target: the engine's memory reader over arbitrary bytes, driven by an
// arbitrary sequence of reads, skips, seeks, encoded texts and lines. Any read
// past the block shows up under the address sanitizer; the reader's own
// promises (position within the data, counts no larger than asked, terminated
// texts) are checked after every step.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/lienzo/lectorbinario.h"

namespace {
// Stops on a broken promise, naming the line of the check.
#define Exigir(condicion) Comprobar((condicion), __LINE__)
void Comprobar(bool condicion, int linea)
{
    if (!condicion) {
        std::fprintf(stderr, "fuzz_lectura: check failed at line %d\n", linea);
        __builtin_trap();
    }
}

template <class T>
void LeerValor(CNXReadBinaryFile& f)
{
    T v{};
    const int n = f.Read(v);
    Exigir(n >= 0 && n <= static_cast<int>(sizeof(T)));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FuzzedDataProvider fdp(datos, tamano);
    // The block to read: an exact-size heap copy, so that nothing beyond it is
    // readable without the sanitizer noticing.
    const std::vector<uint8_t> bytes = fdp.ConsumeBytes<uint8_t>(fdp.ConsumeIntegralInRange<size_t>(0, 4096));
    std::unique_ptr<uint8_t[]> bloque(new uint8_t[bytes.size()]);
    if (!bytes.empty())
        std::memcpy(bloque.get(), bytes.data(), bytes.size());
    const int32_t total = static_cast<int32_t>(bytes.size());

    CNXReadBinaryFile f;
    Exigir(f.OpenMemory(bytes.empty() ? nullptr : bloque.get(), total));
    std::vector<char> buffer;
    for (int paso = 0; paso < 256 && fdp.remaining_bytes() > 0; ++paso) {
        const int32_t antes = f.GetPosition();
        switch (fdp.ConsumeIntegralInRange<int>(0, 19)) {
        case 0: LeerValor<uint8_t>(f); break;
        case 1: LeerValor<int8_t>(f); break;
        case 2: LeerValor<uint16_t>(f); break;
        case 3: LeerValor<int16_t>(f); break;
        case 4: LeerValor<uint32_t>(f); break;
        case 5: LeerValor<int32_t>(f); break;
        case 6: LeerValor<uint64_t>(f); break;
        case 7: LeerValor<int64_t>(f); break;
        case 8: LeerValor<float>(f); break;
        case 9: LeerValor<double>(f); break;
        case 10: {
            const int pedidos = fdp.ConsumeIntegralInRange<int>(-8, 8192);
            buffer.assign(pedidos > 0 ? pedidos : 1, 0);
            const int n = f.Read(buffer.data(), pedidos);
            Exigir(n >= 0 && n <= (pedidos > 0 ? pedidos : 0));
            break;
        }
        case 11: {
            const int n = f.Skip(fdp.ConsumeIntegral<int>());
            Exigir(n >= 0 && n <= total);
            break;
        }
        case 12: {
            const int32_t destino = fdp.ConsumeIntegralInRange<int32_t>(-4, total + 4);
            const bool ok = f.Seek(destino);
            Exigir(ok == (destino >= 0 && destino <= f.GetSize()));
            Exigir(f.GetPosition() == (ok ? destino : antes));
            break;
        }
        case 13: {
            const int capacidad = fdp.ConsumeIntegralInRange<int>(-1, 70000);
            buffer.assign(capacidad > 0 ? capacidad : 1, 'x');
            const int n = f.Decode(buffer.data(), capacidad);
            if (n == 0) {
                Exigir(f.GetPosition() == antes);
                Exigir(capacidad <= 0 || buffer[0] == '\0');
            } else {
                Exigir(n <= capacidad && buffer[n - 1] == '\0');
                Exigir(f.GetPosition() == antes + 2 + n);
            }
            break;
        }
        case 14: {
            const int capacidad = fdp.ConsumeIntegralInRange<int>(-1, 600);
            buffer.assign(capacidad > 0 ? capacidad : 1, 'x');
            const int n = f.ReadString(buffer.data(), capacidad);
            Exigir(n >= 0 && (capacidad <= 0 || (n < capacidad && buffer[n] == '\0')));
            break;
        }
        case 15: Exigir(f.Read() <= CNXInputStream::kAnchoLecturaDescartada); break;
        case 16: f.ReadByte(); f.ReadWord(); f.ReadDWord(); f.ReadFloat(); break;
        case 17:
            try {
                uint32_t v;
                f.ReadOrThrow(v);
                char t[64];
                f.DecodeOrThrow(t, sizeof t);
                f.SkipOrThrow(fdp.ConsumeIntegralInRange<int>(0, 16));
            } catch (int) {
                f.Seek(antes);
            }
            break;
        case 18: f.ClearError(); break;
        default:
            // Reopen over the same block at another length.
            Exigir(f.OpenMemory(bytes.empty() ? nullptr : bloque.get(), fdp.ConsumeIntegralInRange<int32_t>(0, total)));
            break;
        }
        Exigir(f.IsOpen());
        Exigir(f.GetPosition() >= 0 && f.GetPosition() <= f.GetSize() && f.GetSize() <= total);
    }
    return 0;
}
