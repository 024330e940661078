// The session message and server event bodies, field by field; every count and length checked against the bytes left.
#include "online/data/sesion.h"

#include <cstdint>
#include <cstring>
#include <ctime>

#include "online/canal.h"

namespace {

// Writes the whole array, terminator and tail included, with no length before it; the reader has
// to take the same fixed size.
void EscribirCampoSesion(CNXOutputStream& f, const char* campo, int tam)
{
    f.Write(campo, tam);
}

}  // namespace

// ---- CVTDAServerData

bool CVTDAServerData::EsServidor() const
{
    // The pointers are tested first, so a message with no channel, or a channel with no network,
    // counts as not being the server.
    return m_pCanal && m_pCanal->GetRed() && m_pCanal->GetIdPropio() == m_pCanal->GetIdServidor();
}

// The body depends on the sender's role: the server writes its options, anyone else nothing. The
// fields carry no tags, so their order and widths have to match LeerDatos.
bool CVTDAServerData::EscribirDatos(CNXOutputStream& f)
{
    if (!EsServidor())
        return true;  // a client's request is an empty body
    const COpcionesServidor& o = m_Opciones;
    EscribirTexto32VTDA(f, o.m_sNombre);
    f.WriteDWord(o.m_nMaxJugadores);
    f.WriteDWord(o.m_nMaxJugadoresCliente);
    f.WriteDWord(o.m_nTiempoPreparacion);
    f.WriteDWord(o.m_nTiempoJuego);
    f.WriteDWord(o.m_nDuracion);
    f.WriteByte(static_cast<uint8_t>(o.m_nFormaAviso));
    // Flags 0 to 8 go here; 9 and 10 are written after the date, at the end of the body.
    for (int i = 0; i < 9; ++i)
        EscribirBanderaVTDA(f, o.m_aBanderas[i] != 0);
    EscribirTexto32VTDA(f, o.m_sTexto1);
    EscribirTexto32VTDA(f, o.m_sTexto2);
    // The start: second, minute, hour, day, month, year.
    std::tm t{};
    const std::time_t inicio = static_cast<std::time_t>(o.m_nInicio);
    // If localtime gives null, t stays zero and the day goes out as 0, which the reader takes as
    // no start.
    if (o.m_nInicio != 0) {
        if (const std::tm* l = std::localtime(&inicio))
            t = *l;
    }
    const bool hay = o.m_nInicio != 0;
    f.WriteByte(static_cast<uint8_t>(hay ? t.tm_sec : 0));
    f.WriteByte(static_cast<uint8_t>(hay ? t.tm_min : 0));
    f.WriteByte(static_cast<uint8_t>(hay ? t.tm_hour : 0));
    f.WriteByte(static_cast<uint8_t>(hay ? t.tm_mday : 0));
    // tm counts months from 0 and years from 1900, so March 2024, held as 2 and 124, is sent as 3
    // and 2024. With no start all six fields are 0.
    f.WriteByte(static_cast<uint8_t>(hay ? t.tm_mon + 1 : 0));
    f.WriteWord(static_cast<uint16_t>(hay ? t.tm_year + 1900 : 0));
    // These two flags stay last because the reader treats them as an optional tail, present when
    // at least two bytes remain.
    EscribirBanderaVTDA(f, o.m_aBanderas[9] != 0);
    EscribirBanderaVTDA(f, o.m_aBanderas[10] != 0);
    return true;
}

bool CVTDAServerData::LeerDatos(CNXInputStream& f)
{
    // Without a channel the role is unknown, so the body is left unread and m_Opciones keeps its
    // values, though the result is true.
    if (!m_pCanal || EsServidor())
        return true;  // the server reads nothing
    // Everything is read into a local and copied to m_Opciones at the end, so a body that fails
    // halfway leaves the earlier options whole.
    COpcionesServidor o;
    if (!LeerTexto32VTDA(f, o.m_sNombre, kMaxTextoServidorVTDA))
        return false;
    f.Read(o.m_nMaxJugadores);
    f.Read(o.m_nMaxJugadoresCliente);
    f.Read(o.m_nTiempoPreparacion);
    f.Read(o.m_nTiempoJuego);
    f.Read(o.m_nDuracion);
    o.m_nFormaAviso = f.ReadByte();
    for (int i = 0; i < 9; ++i)
        o.m_aBanderas[i] = f.ReadByte() != 0 ? 1 : 0;
    if (f.HasError() || !LeerTexto32VTDA(f, o.m_sTexto1, kMaxTextoServidorVTDA) ||
        !LeerTexto32VTDA(f, o.m_sTexto2, kMaxTextoServidorVTDA))
        return false;
    std::tm t{};
    t.tm_sec = f.ReadByte();
    t.tm_min = f.ReadByte();
    t.tm_hour = f.ReadByte();
    t.tm_mday = f.ReadByte();
    t.tm_mon = f.ReadByte() - 1;
    const int ano = f.ReadWord();
    // This one test covers the date fields above, before mktime turns them into a start.
    if (f.HasError())
        return false;
    t.tm_year = ano - 1900;
    // -1 lets mktime work out whether summer time applied on that date; a fixed 0 would move a
    // summer start by the summer-time shift.
    t.tm_isdst = -1;
    // A zero day or month is no start. Otherwise the start is the local time the fields give,
    // kept where its seconds since 1970 fit the record's 32 bits: any start the server writes
    // (a day of 1970 among them, or of 1969 west of Greenwich) reads back as it was, and one
    // outside them is no start rather than a wrapped date.
    const std::time_t inicio = (t.tm_mday > 0 && t.tm_mon >= 0) ? std::mktime(&t) : -1;
    // mktime's own failure value is -1 too, so it also ends as 0, the value for no start.
    o.m_nInicio = inicio > 0 && static_cast<uint64_t>(inicio) <= UINT32_MAX ? static_cast<uint32_t>(inicio) : 0;
    // Player statistics and coach mode, which a server of the older form does not send; what a
    // later form adds after them stays unread.
    if (BytesRestantesVTDA(f) >= 2) {
        o.m_aBanderas[9] = f.ReadByte() != 0 ? 1 : 0;
        o.m_aBanderas[10] = f.ReadByte() != 0 ? 1 : 0;
        if (f.HasError())
            return false;
        // Tells a server that sent both flags as 0 from one that did not send them.
        o.m_bModosDeJuego = true;
    }
    m_Opciones = o;
    return true;
}

// ---- CVTDAUserConnect

bool CVTDAUserConnect::EscribirDatos(CNXOutputStream& f)
{
    EscribirCampoSesion(f, m_szNombre, sizeof m_szNombre);
    EscribirBanderaVTDA(f, m_bAceptado);
    EscribirBanderaVTDA(f, m_bRechazado);
    // The length travels in one byte, so a text of 300 characters goes out as its first 255.
    const size_t n = m_sTexto.size() > 255 ? 255 : m_sTexto.size();
    f.WriteByte(static_cast<uint8_t>(n));
    if (n)
        f.Write(m_sTexto.data(), static_cast<int>(n));
    f.Write(m_aGuid, 16);
    f.WriteWord(m_nValor);
    // The reason and then the capabilities close the body. The reader knows them by position
    // alone, so a new field can go only after them.
    f.WriteByte(m_nMotivo);
    f.WriteByte(m_nCapacidades);
    return true;
}

bool CVTDAUserConnect::LeerDatos(CNXInputStream& f)
{
    f.Read(m_szNombre, sizeof m_szNombre);
    // The name arrives as raw bytes that may hold no zero, so the last one is forced to be the
    // terminator. A name that fills the field loses its last character.
    m_szNombre[sizeof m_szNombre - 1] = 0;
    LeerBanderaVTDA(f, m_bAceptado);
    LeerBanderaVTDA(f, m_bRechazado);
    const uint8_t n = f.ReadByte();
    // The length is compared with the bytes left before the text is sized, and a failed read of
    // the length itself ends here too.
    if (f.HasError() || n > BytesRestantesVTDA(f)) {
        RechazarVTDA(f);
        return false;
    }
    // The string gets its full size first because the read writes straight into its buffer.
    m_sTexto.assign(n, 0);
    if (n)
        f.Read(m_sTexto.data(), n);
    f.Read(m_aGuid, 16);
    f.Read(m_nValor);
    // The reason, which the older form does not carry.
    m_nMotivo = kConexionSinMotivo;
    if (!f.HasError() && f.GetSize() - f.GetPosition() >= 1)
        f.Read(m_nMotivo);
    // The client's classes, which the older forms do not carry.
    m_nCapacidades = 0;
    if (!f.HasError() && f.GetSize() - f.GetPosition() >= 1)
        f.Read(m_nCapacidades);
    return !f.HasError();
}

// ---- CVTDAChatUsers

bool CVTDAChatUsers::EscribirDatos(CNXOutputStream& f)
{
    // The lines go out in two blocks, each with its own count: first the texts and state, then the
    // ids of the next matches. Keeping the ids apart leaves the first block in the layout of the
    // older form.
    f.WriteDWord(static_cast<uint32_t>(m_aLineas.size()));
    for (const SLinea& l : m_aLineas) {
        f.WriteWord(l.m_nEquipo);
        EscribirTexto16VTDA(f, l.m_szNombre);
        EscribirBanderaVTDA(f, l.m_bHumano);
        f.WriteDWord(l.m_nValor);
        EscribirTexto16VTDA(f, l.m_szPartido);
    }
    f.WriteDWord(static_cast<uint32_t>(m_aLineas.size()));
    // Same order as the first block, since an entry carries nothing that names its line. Each
    // takes 4 + 1 + 1 + 2 + 2 = 10 bytes.
    for (const SLinea& l : m_aLineas) {
        f.WriteDWord(l.m_nCompeticion);
        f.WriteByte(l.m_nDia);
        f.WriteByte(l.m_nMes);
        f.WriteWord(l.m_nLocal);
        f.WriteWord(l.m_nVisitante);
    }
    return true;
}

bool CVTDAChatUsers::LeerDatos(CNXInputStream& f)
{
    uint32_t n = 0;
    // The smallest line is 11 bytes: team 2, empty name 2, flag 1, value 4, empty match text 2.
    // The reserve below is therefore bounded by the size of the message.
    if (!LeerCuentaVTDA(f, n, 11))
        return false;
    m_aLineas.clear();
    m_aLineas.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        SLinea l;
        f.Read(l.m_nEquipo);
        if (!LeerTexto16VTDA(f, l.m_szNombre, sizeof l.m_szNombre))
            return false;
        LeerBanderaVTDA(f, l.m_bHumano);
        f.Read(l.m_nValor);
        // The error test here also covers the flag and the value read just above, so a cut line is
        // not added to the list.
        if (!LeerTexto16VTDA(f, l.m_szPartido, sizeof l.m_szPartido) || f.HasError())
            return false;
        m_aLineas.push_back(l);
    }
    // The next matches' ids, which the older form does not carry; begun, they are whole.
    if (BytesRestantesVTDA(f) == 0)
        return true;
    uint32_t k = 0;
    f.Read(k);
    // The ids are matched to the lines by position, so a second count other than the first has no
    // meaning and fails the stream. The lines already read stay in m_aLineas, so a caller has to
    // heed the false result.
    if (f.HasError() || k != n || static_cast<uint64_t>(k) * kBytesIdsLinea > static_cast<uint64_t>(BytesRestantesVTDA(f))) {
        RechazarVTDA(f);
        return false;
    }
    for (SLinea& l : m_aLineas) {
        f.Read(l.m_nCompeticion);
        f.Read(l.m_nDia);
        f.Read(l.m_nMes);
        f.Read(l.m_nLocal);
        f.Read(l.m_nVisitante);
    }
    return !f.HasError();
}

// ---- CVTDAChatMsg

bool CVTDAChatMsg::EscribirDatos(CNXOutputStream& f)
{
    EscribirTexto16VTDA(f, m_szTexto);
    f.WriteWord(m_nEquipo);
    return true;
}

bool CVTDAChatMsg::LeerDatos(CNXInputStream& f)
{
    // LeerTexto16VTDA appends to what the field holds; without this a reused message would join
    // the new text to the old one.
    m_szTexto[0] = 0;
    if (!LeerTexto16VTDA(f, m_szTexto, sizeof m_szTexto))
        return false;
    f.Read(m_nEquipo);
    return !f.HasError();
}

// ---- CVTDATimeRemaining

bool CVTDATimeRemaining::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(m_nClave);
    EscribirBanderaVTDA(f, m_bPartido);
    // The two words travel only when the flag is set, so the body is 9 bytes without them and 13
    // with them. The reader has to see the flag before it can tell where m_nSecuencia starts.
    if (m_bPartido) {
        f.WriteWord(m_nPrimero);
        f.WriteWord(m_nSegundo);
    }
    f.WriteDWord(m_nSecuencia);
    return true;
}

bool CVTDATimeRemaining::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nClave);
    LeerBanderaVTDA(f, m_bPartido);
    // Cleared first, so a reused object does not show the pair of an earlier message when the flag
    // is off.
    m_nPrimero = m_nSegundo = 0;
    if (m_bPartido) {
        f.Read(m_nPrimero);
        f.Read(m_nSegundo);
    }
    f.Read(m_nSecuencia);
    return !f.HasError();
}

// ---- CVTDASeleccionEquipoInfo

bool CVTDASeleccionEquipoInfo::EscribirDatos(CNXOutputStream& f)
{
    // A request is just a country count of 0; LeerDatos sets m_bPeticion back from that count.
    if (m_bPeticion) {
        f.WriteDWord(0);
        return true;
    }
    // This count has to equal the number of entries in kPaises, because the reader loops by it.
    f.WriteDWord(5);
    for (uint32_t pais : kPaises) {
        f.WriteDWord(pais);
        uint32_t c = 0;
        // The count goes before the entries, so the list is walked twice, once to count and once
        // to write. Both walks must use the same test. A competition whose country is not in
        // kPaises is not sent, and a country without competitions goes out with a count of 0.
        for (const SCompeticion& comp : m_aCompeticiones)
            c += comp.m_nPais == pais ? 1 : 0;
        f.WriteDWord(c);
        for (const SCompeticion& comp : m_aCompeticiones) {
            if (comp.m_nPais != pais)
                continue;
            f.WriteDWord(comp.m_nId);
            f.WriteDWord(static_cast<uint32_t>(comp.m_aListas.size()));
            for (const auto& lista : comp.m_aListas) {
                f.WriteDWord(static_cast<uint32_t>(lista.size()));
                for (const SEquipo& e : lista) {
                    f.WriteDWord(e.m_nEquipo);
                    EscribirBanderaVTDA(f, e.m_bOcupado);
                }
            }
        }
    }
    return true;
}

bool CVTDASeleccionEquipoInfo::LeerDatos(CNXInputStream& f)
{
    m_aCompeticiones.clear();
    uint32_t paises = 0;
    // A country takes at least 8 bytes, its id and its competition count.
    if (!LeerCuentaVTDA(f, paises, 8))
        return false;
    m_bPeticion = paises == 0;
    // A host takes the request alone (its countries, if any, without a competition): the lists are
    // its own answer, and a peer's would only be read into objects several times their bytes.
    const bool host = m_pCanal && m_pCanal->GetRed() && m_pCanal->GetRed()->EsHost(nullptr);
    for (uint32_t p = 0; p < paises; ++p) {
        uint32_t pais = 0, c = 0;
        f.Read(pais);
        // A competition takes at least 8 bytes as well, its id and its list count. On a host any
        // competition ends the read with false.
        if (f.HasError() || !LeerCuentaVTDA(f, c, 8) || (host && c > 0))
            return false;
        for (uint32_t i = 0; i < c; ++i) {
            SCompeticion comp;
            comp.m_nPais = pais;
            uint32_t g = 0;
            f.Read(comp.m_nId);
            // A list may be empty, so its minimum is the 4 bytes of its own count.
            if (f.HasError() || !LeerCuentaVTDA(f, g, 4))
                return false;
            comp.m_aListas.resize(g);
            for (auto& lista : comp.m_aListas) {
                uint32_t t = 0;
                // A team is 5 bytes, a 32-bit id and a flag. With 12 bytes left a count of 2
                // passes and 3 is refused before the list is resized.
                if (!LeerCuentaVTDA(f, t, 5))
                    return false;
                lista.resize(t);
                for (SEquipo& e : lista) {
                    // The id is 32 bits wide in the body and 16 in the record, so all four bytes
                    // have to be read to reach the flag.
                    e.m_nEquipo = static_cast<uint16_t>(f.ReadDWord());
                    LeerBanderaVTDA(f, e.m_bOcupado);
                }
            }
            // Moved, to spare a copy of the nested lists; comp is not used again in this pass.
            m_aCompeticiones.push_back(std::move(comp));
        }
    }
    return !f.HasError();
}

// ---- Team selection commands

bool CVTDASelectEquipo::EscribirDatos(CNXOutputStream& f)
{
    EscribirBanderaVTDA(f, m_bEquipoUsado);
    EscribirBanderaVTDA(f, m_bNombreUsado);
    EscribirBanderaVTDA(f, m_bRechazado);
    f.WriteWord(m_nEquipo);
    EscribirTexto16VTDA(f, m_szManager);
    f.WriteWord(m_nCuenta);
    // The reason goes last so that the reader can take it as optional.
    f.WriteByte(m_nMotivo);
    return true;
}

bool CVTDASelectEquipo::LeerDatos(CNXInputStream& f)
{
    LeerBanderaVTDA(f, m_bEquipoUsado);
    LeerBanderaVTDA(f, m_bNombreUsado);
    LeerBanderaVTDA(f, m_bRechazado);
    f.Read(m_nEquipo);
    // Emptied because the text reader appends; done before the error test, so a failed read leaves
    // no old name behind.
    m_szManager[0] = 0;
    if (f.HasError() || !LeerTexto16VTDA(f, m_szManager, sizeof m_szManager))
        return false;
    f.Read(m_nCuenta);
    // The reason, which the older form does not carry.
    m_nMotivo = kSeleccionSinMotivo;
    if (!f.HasError() && f.GetSize() - f.GetPosition() >= 1)
        f.Read(m_nMotivo);
    return !f.HasError();
}

bool CVTDABorrarJugador::EscribirDatos(CNXOutputStream& f)
{
    // The same flag, team and order as LeerDatos, 3 bytes in all.
    EscribirBanderaVTDA(f, m_bRechazado);
    f.WriteWord(m_nEquipo);
    return true;
}

bool CVTDABorrarJugador::LeerDatos(CNXInputStream& f)
{
    LeerBanderaVTDA(f, m_bRechazado);
    f.Read(m_nEquipo);
    return !f.HasError();
}

bool CVTDACambiarNombreJugador::EscribirDatos(CNXOutputStream& f)
{
    EscribirBanderaVTDA(f, m_bNombreUsado);
    EscribirBanderaVTDA(f, m_bRechazado);
    f.WriteWord(m_nEquipo);
    EscribirTexto16VTDA(f, m_szNombre);
    return true;
}

bool CVTDACambiarNombreJugador::LeerDatos(CNXInputStream& f)
{
    LeerBanderaVTDA(f, m_bNombreUsado);
    LeerBanderaVTDA(f, m_bRechazado);
    f.Read(m_nEquipo);
    m_szNombre[0] = 0;
    // The text is the last field, so its own result settles the whole body once the fields before
    // it have read well.
    return !f.HasError() && LeerTexto16VTDA(f, m_szNombre, sizeof m_szNombre);
}

// ---- Server events

bool CVTDACampeonCompeticion::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(m_nCompeticion);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nEquipo);
    return true;
}

bool CVTDACampeonCompeticion::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nCompeticion);
    // The date's result is not tested here: a short one leaves m_Fecha as it was, and the stream's
    // error state decides at the end.
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nEquipo);
    return !f.HasError();
}

// Reads a tree of four levels: entries, subs, leaves and items. Each of the upper three is an id
// and a count of what hangs from it, hence the minimum of 8 bytes. The body does not say whether
// items have two or three words, so tresPalabras must match the writer's.
bool SListaPremiosVTDA::Leer(CNXInputStream& f, bool tresPalabras)
{
    m_aEntradas.clear();
    uint32_t n = 0;
    if (!LeerCuentaVTDA(f, n, 8))
        return false;
    // The list was cleared above, so these are new entries with nothing left from an earlier read.
    m_aEntradas.resize(n);
    for (SEntrada& e : m_aEntradas) {
        uint32_t ns = 0;
        f.Read(e.m_nId);
        if (f.HasError() || !LeerCuentaVTDA(f, ns, 8))
            return false;
        e.m_aSubs.resize(ns);
        for (SSub& s : e.m_aSubs) {
            uint32_t nh = 0;
            f.Read(s.m_nId);
            if (f.HasError() || !LeerCuentaVTDA(f, nh, 8))
                return false;
            s.m_aHojas.resize(nh);
            for (SHoja& h : s.m_aHojas) {
                uint32_t ni = 0;
                f.Read(h.m_nId);
                // The item size depends on the form, 12 bytes or 8. With 24 bytes left, 3 items of
                // two words fit but only 2 of three words.
                if (f.HasError() || !LeerCuentaVTDA(f, ni, tresPalabras ? 12 : 8))
                    return false;
                h.m_aItems.resize(ni);
                for (SItem& it : h.m_aItems) {
                    f.Read(it.m_nPrimera);
                    // The third word travels between the first and the second, not after them. In
                    // the two-word form m_nTercera keeps its initial value.
                    if (tresPalabras)
                        f.Read(it.m_nTercera);
                    f.Read(it.m_nSegunda);
                }
            }
        }
    }
    return !f.HasError();
}

// Mirrors Leer level by level, each count just before its elements. One entry with one sub, one
// leaf and two items of two words takes 4 + 8 + 8 + 8 + 16 = 44 bytes; with three words, 52.
void SListaPremiosVTDA::Escribir(CNXOutputStream& f, bool tresPalabras) const
{
    f.WriteDWord(static_cast<uint32_t>(m_aEntradas.size()));
    for (const SEntrada& e : m_aEntradas) {
        f.WriteDWord(e.m_nId);
        f.WriteDWord(static_cast<uint32_t>(e.m_aSubs.size()));
        for (const SSub& s : e.m_aSubs) {
            f.WriteDWord(s.m_nId);
            f.WriteDWord(static_cast<uint32_t>(s.m_aHojas.size()));
            for (const SHoja& h : s.m_aHojas) {
                f.WriteDWord(h.m_nId);
                f.WriteDWord(static_cast<uint32_t>(h.m_aItems.size()));
                for (const SItem& it : h.m_aItems) {
                    f.WriteDWord(it.m_nPrimera);
                    if (tresPalabras)
                        f.WriteDWord(it.m_nTercera);
                    f.WriteDWord(it.m_nSegunda);
                }
            }
        }
    }
}

bool CVTDAPremiosManager::EscribirDatos(CNXOutputStream& f)
{
    EscribirFechaVTDA(f, m_Fecha);
    // Writer and reader both leave the item form at its default, which keeps them in step;
    // changing one call means changing the other.
    m_Premios.Escribir(f);
    return true;
}

bool CVTDAPremiosManager::LeerDatos(CNXInputStream& f)
{
    // The list is not touched if the date fails, so m_Premios then keeps its earlier content.
    return LeerFechaVTDA(f, m_Fecha) && m_Premios.Leer(f);
}

bool CVTDASorteoCompeticion::EscribirDatos(CNXOutputStream& f)
{
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteDWord(m_nCompeticion);
    f.WriteDWord(m_nEquipos);
    f.WriteDWord(m_nPalabra);
    f.WriteByte(m_nSorteo1);
    f.WriteByte(m_nSorteo2);
    EscribirTexto16VTDA(f, m_szTitulo);
    EscribirTexto16VTDA(f, m_szSubtitulo);
    // Two lists close the body, each with its own count: the matches, of three words each, and
    // then the team ids.
    f.WriteDWord(static_cast<uint32_t>(m_aPartidos.size()));
    for (const SPartidoSorteo& p : m_aPartidos) {
        f.WriteWord(p.m_nLocal);
        f.WriteWord(p.m_nVisitante);
        f.WriteWord(p.m_nCampo);
    }
    f.WriteDWord(static_cast<uint32_t>(m_aIdsEquipos.size()));
    for (uint16_t id : m_aIdsEquipos)
        f.WriteWord(id);
    return true;
}

bool CVTDASorteoCompeticion::LeerDatos(CNXInputStream& f)
{
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nCompeticion);
    f.Read(m_nEquipos);
    f.Read(m_nPalabra);
    f.Read(m_nSorteo1);
    f.Read(m_nSorteo2);
    // Both titles are emptied before the appending reads, so a failure in the first does not leave
    // an old second one.
    m_szTitulo[0] = m_szSubtitulo[0] = 0;
    if (f.HasError() || !LeerTexto16VTDA(f, m_szTitulo, sizeof m_szTitulo) ||
        !LeerTexto16VTDA(f, m_szSubtitulo, sizeof m_szSubtitulo))
        return false;
    uint32_t m = 0;
    // A match is three 16-bit values, 6 bytes; 20 bytes left allow 3 matches and refuse 4.
    if (!LeerCuentaVTDA(f, m, 6))
        return false;
    m_aPartidos.resize(m);
    for (SPartidoSorteo& p : m_aPartidos) {
        f.Read(p.m_nLocal);
        f.Read(p.m_nVisitante);
        f.Read(p.m_nCampo);
    }
    uint32_t k = 0;
    // Checked against what remains after the matches, at 2 bytes an id.
    if (!LeerCuentaVTDA(f, k, 2))
        return false;
    m_aIdsEquipos.resize(k);
    for (uint16_t& id : m_aIdsEquipos)
        f.Read(id);
    return !f.HasError();
}

bool CVTDADespedirJugador::EscribirDatos(CNXOutputStream& f)
{
    EscribirTexto16VTDA(f, m_szTexto);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nEquipo);
    return true;
}

bool CVTDADespedirJugador::LeerDatos(CNXInputStream& f)
{
    // Emptied first because the text is appended; the date and the team can be found only once the
    // whole text has been consumed.
    m_szTexto[0] = 0;
    if (!LeerTexto16VTDA(f, m_szTexto, sizeof m_szTexto))
        return false;
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nEquipo);
    return !f.HasError();
}

bool CVTDAElegirNuevoEquipo::EscribirDatos(CNXOutputStream& f)
{
    EscribirTexto16VTDA(f, m_szNombre);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nValor);
    EscribirBanderaVTDA(f, m_bBandera);
    return true;
}

bool CVTDAElegirNuevoEquipo::LeerDatos(CNXInputStream& f)
{
    // As with the other texts, a reused event would otherwise add the new name to the old.
    m_szNombre[0] = 0;
    if (!LeerTexto16VTDA(f, m_szNombre, sizeof m_szNombre))
        return false;
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nValor);
    LeerBanderaVTDA(f, m_bBandera);
    // The date, value and flag are read without a test of their own, so a body cut in any of them
    // is caught here.
    return !f.HasError();
}
