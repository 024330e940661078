// The checked counted texts, counts and dates of the online message bodies.
#include "online/data/lectura.h"

#include <cstring>

// The count goes to n only after the check, so a short read or a refused count leaves n at 0.
bool LeerCuentaVTDA(CNXInputStream& f, uint32_t& n, uint32_t minimo)
{
    n = 0;
    uint32_t v = 0;
    if (f.Read(v) != 4)
        return false;
    // The product is taken in 64 bits so that a huge count cannot wrap to a small one. With minimo
    // 8 and 20 bytes left, a count of 3 needs 24 and is refused.
    if (static_cast<int64_t>(v) * (minimo ? minimo : 1) > BytesRestantesVTDA(f)) {
        RechazarVTDA(f);
        return false;
    }
    n = v;
    return true;
}

bool LeerTexto16VTDA(CNXInputStream& f, char* campo, size_t tamCampo)
{
    uint16_t largo = 0;
    if (f.Read(largo) != 2)
        return false;
    if (largo > BytesRestantesVTDA(f)) {
        RechazarVTDA(f);
        return false;
    }
    // Appending starts at the terminator the field already holds, so a caller that wants a fresh
    // text sets campo[0] to 0 first. A field of 8 holding "AB" takes 5 more characters.
    size_t ya = std::strlen(campo);
    for (uint16_t i = 0; i < largo; ++i) {
        const uint8_t c = f.ReadByte();
        if (ya + 1 < tamCampo)
            campo[ya++] = static_cast<char>(c);
    }
    campo[ya] = 0;
    return true;
}

bool LeerTexto32VTDA(CNXInputStream& f, std::string& texto, size_t maximo)
{
    uint32_t largo = 0;
    if (!LeerCuentaVTDA(f, largo, 1))
        return false;
    texto.clear();
    for (uint32_t i = 0; i < largo; ++i) {
        const uint8_t c = f.ReadByte();
        // Characters past maximo are still read, so the next field starts in the right place.
        if (texto.size() < maximo)
            texto.push_back(static_cast<char>(c));
    }
    return true;
}

void EscribirTexto16VTDA(CNXOutputStream& f, const char* texto)
{
    const size_t largo = texto ? std::strlen(texto) : 0;
    const uint16_t l = static_cast<uint16_t>(largo > 65535 ? 65535 : largo);
    f.WriteWord(l);
    if (l)
        f.Write(texto, l);
}

void EscribirTexto32VTDA(CNXOutputStream& f, const std::string& texto)
{
    f.WriteDWord(static_cast<uint32_t>(texto.size()));
    if (!texto.empty())
        f.Write(texto.data(), static_cast<int>(texto.size()));
}

bool LeerFechaVTDA(CNXInputStream& f, SFechaVTDA& fecha)
{
    // Read into a local, so a short date leaves the caller's unchanged.
    SFechaVTDA d;
    if (f.Read(d.m_nDia) != 1 || f.Read(d.m_nMes) != 1 || f.Read(d.m_nAno) != 2)
        return false;
    fecha = d;
    return true;
}

void EscribirFechaVTDA(CNXOutputStream& f, const SFechaVTDA& fecha)
{
    f.WriteByte(fecha.m_nDia);
    f.WriteByte(fecha.m_nMes);
    f.WriteWord(fecha.m_nAno);
}
