// The version tag, the local players record, the set-up's files, the address book, the lobby's
// messages and rules and the team choice's messages.
#include "online/netplay/multijugador.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/ficherodanado.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/rutas.h"

namespace {

void PonerPalabraMulti(std::vector<uint8_t>& b, size_t pos, uint32_t v)
{
    // Lowest byte first, whatever the machine's own order: 0x12345678 is stored as 78 56 34 12.
    // The caller must have sized the buffer to hold pos + 4 bytes.
    b[pos] = static_cast<uint8_t>(v);
    b[pos + 1] = static_cast<uint8_t>(v >> 8);
    b[pos + 2] = static_cast<uint8_t>(v >> 16);
    b[pos + 3] = static_cast<uint8_t>(v >> 24);
}

uint32_t PalabraMulti(const uint8_t* d, size_t pos)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign.
    return uint32_t(d[pos]) | uint32_t(d[pos + 1]) << 8 | uint32_t(d[pos + 2]) << 16 | uint32_t(d[pos + 3]) << 24;
}

// Copies a text into a field of `campo` bytes, cut to leave its terminator.
void CopiarCampoMulti(char* destino, size_t campo, const char* origen)
{
    // The whole field is cleared first, which gives the terminator and leaves no old bytes behind
    // the text. For that reason `origen` must not point into `destino`. A field of 32 bytes keeps
    // at most 31 characters; a null text leaves it empty.
    std::memset(destino, 0, campo);
    if (!origen)
        return;
    size_t n = 0;
    while (n + 1 < campo && origen[n])
        ++n;
    std::memcpy(destino, origen, n);
}

void CopiarCampoBytesMulti(std::vector<uint8_t>& b, size_t pos, size_t campo, const char* texto)
{
    CopiarCampoMulti(reinterpret_cast<char*>(b.data() + pos), campo, texto);
}

bool TerminadoEnMulti(const uint8_t* d, size_t campo)
{
    return std::memchr(d, 0, campo) != nullptr;
}

bool ClimaValidoMulti(uint32_t c)
{
    // The same four values that ClimaSiguiente goes through; 3 is not one of them.
    return c == 0 || c == 1 || c == 2 || c == 4;
}

// Bytes a message of each type has; 0 for an unknown type.
size_t BytesTipoSalaMulti(uint32_t tipo)
{
    // LeerMensajeSala demands exactly these lengths, so a new message type needs its entry here or
    // it is refused as unknown.
    switch (tipo) {
        case kSalaRoster:
            return kBytesRosterSala;
        case kSalaLocal:
        case kSalaVisitante:
        case kSalaDuracion:
        case kSalaClima:
        case kSalaNoche:
        case kSalaUnion:
        case kSalaPideLocal:
        case kSalaPideVisitante:
            return 8;
        case kSalaEmpezar:
        case kSalaExpulsado:
            return 4;
        default:
            return 0;
    }
}

bool GrabarBytesMulti(const char* ruta, const std::vector<uint8_t>& bytes)
{
    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    // A short write counts as failure, and so does a failed Close: the file is reported as written
    // only when all three steps succeed.
    if (f.Write(bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size()))
        return false;
    return f.Close();
}

}  // namespace

// ---- version tag ---------------------------------------------------------------------------------

bool EtiquetaVersionCorrecta(const char* nombre)
{
    if (!nombre)
        return false;
    const size_t n = std::strlen(nombre);
    // The length is compared first, so that the step back from the end cannot land before the
    // name's start. A name made of the tag alone passes.
    return n >= kBytesEtiquetaVersionRed &&
           std::memcmp(nombre + n - kBytesEtiquetaVersionRed, kEtiquetaVersionRed, kBytesEtiquetaVersionRed) == 0;
}

std::string NombreSesionConEtiqueta(const char* nombre)
{
    std::string s = nombre ? nombre : "";
    // The tag is added by its length rather than as a terminated text. It must be the last thing
    // in the name, since EtiquetaVersionCorrecta looks only there.
    s.append(reinterpret_cast<const char*>(kEtiquetaVersionRed), kBytesEtiquetaVersionRed);
    return s;
}

std::string DireccionTcpMulti(const char* escrita)
{
    // A null or empty address becomes the wildcard one. The default port is added only when there
    // is no colon, as a colon is taken to mean that a port was written.
    std::string d = escrita && *escrita ? escrita : "0.0.0.0";
    if (d.find(':') == std::string::npos)
        d += ":" + std::to_string(kPuertoRedMulti);
    return d;
}

// ---- local players record ------------------------------------------------------------------------

void SJugadoresLocales::Rellenar(const char* maquina, const bool activos[kMax], const char* const nombres[kMax])
{
    CopiarCampoMulti(m_szMaquina, kBytesMaquina, maquina);
    std::memset(m_aszNombres, 0, sizeof m_aszNombres);
    m_nJugadores = 0;
    // Active players are packed to the front: with slot 0 inactive and slot 1 active, the name of
    // slot 1 lands at index 0. m_nJugadores counts the filled names, and those after it stay
    // empty.
    for (int i = 0; i < kMax; ++i)
        if (activos[i])
            CopiarCampoMulti(m_aszNombres[m_nJugadores++], kBytesNombre, nombres[i]);
}

SJugadoresLocales& JugadoresLocales()
{
    // One record for the whole program, made at the first call; callers get a reference, so a
    // change made by one is seen by the others.
    static SJugadoresLocales registro;
    return registro;
}

int32_t& TipoConexionMulti()
{
    static int32_t tipo = kConexionNinguna;
    return tipo;
}

int32_t& NumeroJugadoresPartidaRed()
{
    static int32_t n = 4;
    return n;
}

COpcionesPartido& OpcionesPartidoMulti()
{
    // The defaults are set once, on the first call. Later calls return the same object with
    // whatever changes were made to it.
    static COpcionesPartido* opciones = [] {
        static COpcionesPartido o;
        o.PorDefecto();
        return &o;
    }();
    return *opciones;
}

// ---- save\jugadoresmulti.dat ---------------------------------------------------------------------

std::vector<uint8_t> CodificarJugadoresMulti(int32_t tipo, const char* maquina, const bool activos[3],
                                             const char* const nombres[3])
{
    // Byte 7 holds the type and bytes 8 to 263 the machine's name. Three player records of 257
    // bytes follow, at 264, 521 and 778, each a flag byte and a name field of 256.
    // LeerJugadoresMulti uses the same offsets, so both must change together.
    std::vector<uint8_t> b(kBytesJugadoresMulti, 0);
    std::memcpy(b.data(), kEtiquetaVersionRed, kBytesEtiquetaVersionRed);
    b[7] = static_cast<uint8_t>(tipo);
    CopiarCampoBytesMulti(b, 8, 256, maquina);
    for (int i = 0; i < 3; ++i) {
        const size_t pos = 264 + 257 * static_cast<size_t>(i);
        b[pos] = activos[i] ? 1 : 0;
        CopiarCampoBytesMulti(b, pos + 1, 256, nombres[i]);
    }
    return b;
}

bool GrabarJugadoresMulti(const char* ruta, int32_t tipo, const char* maquina, const bool activos[3],
                          const char* const nombres[3])
{
    return GrabarBytesMulti(ruta, CodificarJugadoresMulti(tipo, maquina, activos, nombres));
}

bool LeerJugadoresMulti(const uint8_t* datos, size_t bytes, SJugadoresMultiLeidos& leidos)
{
    // The exact size is required first; the fixed offsets used below rely on it.
    if (!datos || bytes != kBytesJugadoresMulti)
        return false;
    if (std::memcmp(datos, kEtiquetaVersionRed, kBytesEtiquetaVersionRed) != 0 || datos[6] != 0 || datos[7] > 3)
        return false;
    // The texts are turned into strings by reading up to a zero, so each field must be known to
    // contain one, or the reading would run into the next field.
    if (!TerminadoEnMulti(datos + 8, 256))
        return false;
    // Filled apart and copied out only at the end, so a record refused halfway leaves `leidos` as
    // it was.
    SJugadoresMultiLeidos l;
    l.m_nTipo = datos[7];
    l.m_sMaquina = reinterpret_cast<const char*>(datos + 8);
    for (int i = 0; i < 3; ++i) {
        const size_t pos = 264 + 257 * static_cast<size_t>(i);
        // The flag must be exactly 0 or 1; another value refuses the whole record.
        if (datos[pos] > 1 || !TerminadoEnMulti(datos + pos + 1, 256))
            return false;
        l.m_abActivos[i] = datos[pos] == 1;
        l.m_asNombres[i] = reinterpret_cast<const char*>(datos + pos + 1);
    }
    leidos = l;
    return true;
}

bool GrabarPartidoMulti(const char* ruta, const COpcionesPartido& opciones)
{
    return opciones.GuardarFichero(ruta);
}

// ---- agenda.agd ------------------------------------------------------------------------------------

CAgendaModem::EResultado CAgendaModem::Decodificar(const uint8_t* datos, size_t bytes)
{
    if (!datos || bytes != kBytesFichero)
        return kTamanoMalo;
    // All the texts are checked before the first entry is written, so a damaged book leaves the
    // entries in memory unchanged.
    for (size_t t = 0; t < 2 * kEntradas; ++t)
        if (!TerminadoEnMulti(datos + t * kBytesTexto, kBytesTexto))
            return kTextoSinFin;
    for (size_t i = 0; i < kEntradas; ++i) {
        // Each entry is two fields in a row, the name and then the number, so entry i starts at i
        // * 2 * kBytesTexto. Codificar writes the same layout.
        const uint8_t* e = datos + i * 2 * kBytesTexto;
        CopiarCampoMulti(m_aEntradas[i].m_szNombre, kBytesTexto, reinterpret_cast<const char*>(e));
        CopiarCampoMulti(m_aEntradas[i].m_szNumero, kBytesTexto, reinterpret_cast<const char*>(e + kBytesTexto));
    }
    return kLeida;
}

std::vector<uint8_t> CAgendaModem::Codificar() const
{
    std::vector<uint8_t> b(kBytesFichero, 0);
    for (size_t i = 0; i < kEntradas; ++i) {
        CopiarCampoBytesMulti(b, i * 2 * kBytesTexto, kBytesTexto, m_aEntradas[i].m_szNombre);
        CopiarCampoBytesMulti(b, i * 2 * kBytesTexto + kBytesTexto, kBytesTexto, m_aEntradas[i].m_szNumero);
    }
    return b;
}

CAgendaModem::EResultado CAgendaModem::Leer(const char* ruta)
{
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return kNoExiste;
    // Opened as the data files are: a folder, a pipe or a device in the book's place is refused at
    // once, and a file of another size than a book's is not read.
    std::vector<uint8_t> b;
    // Starts as the missing-file reason, which is therefore the answer if the reader fails without
    // setting another.
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerFicheroDatosEn(real, b, &motivo, kBytesFichero, kBytesFichero)) {
        switch (motivo) {
        case EMotivoIlegible::kFalta:
            return kNoExiste;
        // These cases return before the decoding, so the book is not set aside as damaged. The
        // caller gets kTamanoMalo and cannot tell them from a wrong size by the result.
        case EMotivoIlegible::kSinPermiso:
            AvisarFicheroSinPermiso(ruta);  // left where it is, untouched
            return kTamanoMalo;
        case EMotivoIlegible::kCarpeta:
        case EMotivoIlegible::kNoRegular:
            AvisarFicheroIlegible(ruta, motivo);
            return kTamanoMalo;
        default:
            break;  // a file of the wrong size: damaged, as one whose texts do not end
        }
    }
    // An empty buffer is passed as null, which Decodificar refuses with kTamanoMalo; a file that
    // could not be read for its size thus joins the damaged ones below.
    const EResultado r = Decodificar(b.empty() ? nullptr : b.data(), b.size());
    if (r != kLeida) {
        // Kept beside its place, so that the book written after the next change loses nothing of
        // it, and said.
        ApartarYAvisarFicheroDanado(ruta);
    }
    return r;
}

bool CAgendaModem::Grabar(const char* ruta) const
{
    // A book the game may not read (said and left when the window opened, the window showing it
    // empty) is kept aside first, never written over; when it cannot be moved, nothing is written.
    if (FicheroSinPermisoDeLectura(ruta) && !ApartarSinPermisoAntesDeGrabar(ruta))
        return false;
    return GrabarBytesMulti(ruta, Codificar());
}

bool CAgendaModem::Poner(int i, const char* nombre, const char* numero)
{
    // The index is checked here for Borrar too. The change is made in memory only; Grabar is what
    // writes it to the file.
    if (i < 0 || i >= kEntradas)
        return false;
    CopiarCampoMulti(m_aEntradas[static_cast<size_t>(i)].m_szNombre, kBytesTexto, nombre);
    CopiarCampoMulti(m_aEntradas[static_cast<size_t>(i)].m_szNumero, kBytesTexto, numero);
    return true;
}

bool CAgendaModem::Borrar(int i)
{
    return Poner(i, "", "");
}

// ---- lobby messages ------------------------------------------------------------------------------

std::vector<uint8_t> CodificarRosterSala(const SEstadoSala& estado)
{
    std::vector<uint8_t> b(kBytesRosterSala, 0);
    PonerPalabraMulti(b, 0, kSalaRoster);
    // Participants beyond the maximum are left out, and the count written at 164 is the cut one,
    // so it matches the filled slots.
    const size_t n = std::min<size_t>(estado.m_aParticipantes.size(), kMaxParticipantesSala);
    for (size_t i = 0; i < n; ++i) {
        const SParticipanteSala& p = estado.m_aParticipantes[i];
        // The four names take bytes 4 to 131, the ids 132 to 147 and the teams 148 to 163. The
        // count and the two sides follow, up to byte 176. Unused slots stay zero, and
        // LeerMensajeSala refuses a roster with a name in one.
        CopiarCampoBytesMulti(b, 4 + 32 * i, 32, p.m_szNombre);
        PonerPalabraMulti(b, 132 + 4 * i, p.m_nId);
        PonerPalabraMulti(b, 148 + 4 * i, p.m_nEquipo);
    }
    PonerPalabraMulti(b, 164, static_cast<uint32_t>(n));
    PonerPalabraMulti(b, 168, estado.m_nLocal);
    PonerPalabraMulti(b, 172, estado.m_nVisitante);
    return b;
}

std::vector<uint8_t> CodificarValorSala(uint32_t tipo, uint32_t valor)
{
    std::vector<uint8_t> b(8, 0);
    PonerPalabraMulti(b, 0, tipo);
    PonerPalabraMulti(b, 4, valor);
    return b;
}

std::vector<uint8_t> CodificarAvisoSala(uint32_t tipo)
{
    // Four bytes, the type alone: the length the reader expects for kSalaEmpezar and
    // kSalaExpulsado.
    std::vector<uint8_t> b(4, 0);
    PonerPalabraMulti(b, 0, tipo);
    return b;
}

bool LeerMensajeSala(const uint8_t* datos, size_t bytes, SMensajeSala& mensaje)
{
    if (!datos || bytes < 4)
        return false;
    // Bits outside the mask are dropped before the type is looked up, and the message handed back
    // carries the masked type.
    const uint32_t tipo = PalabraMulti(datos, 0) & kMascaraTipoSala;
    const size_t esperado = BytesTipoSalaMulti(tipo);
    // Lengths must match exactly, so a longer message is refused as well as a shorter one, and the
    // reads below stay inside the data.
    if (esperado == 0 || bytes != esperado)
        return false;
    SMensajeSala m;
    m.m_nTipo = tipo;
    if (esperado == 8)
        m.m_nValor = PalabraMulti(datos, 4);
    switch (tipo) {
        case kSalaRoster: {
            // The count comes from the network and drives the loops below, so it is limited before
            // it is used.
            const uint32_t n = PalabraMulti(datos, 164);
            if (n > kMaxParticipantesSala)
                return false;
            for (uint32_t i = 0; i < kMaxParticipantesSala; ++i) {
                const uint8_t* nombre = datos + 4 + 32 * i;
                if (!TerminadoEnMulti(nombre, 32))
                    return false;
                if (i >= n && nombre[0] != 0)
                    return false;  // a slot past the count holds nothing
            }
            for (uint32_t i = 0; i < n; ++i) {
                SParticipanteSala p;
                CopiarCampoMulti(p.m_szNombre, sizeof p.m_szNombre, reinterpret_cast<const char*>(datos + 4 + 32 * i));
                p.m_nId = PalabraMulti(datos, 132 + 4 * i);
                p.m_nEquipo = PalabraMulti(datos, 148 + 4 * i);
                m.m_Roster.m_aParticipantes.push_back(p);
            }
            m.m_Roster.m_nLocal = PalabraMulti(datos, 168);
            m.m_Roster.m_nVisitante = PalabraMulti(datos, 172);
            break;
        }
        case kSalaDuracion:
            if (m.m_nValor < SEstadoSala::kDuracionPrimera || m.m_nValor > SEstadoSala::kDuracionUltima)
                return false;
            break;
        case kSalaClima:
            if (!ClimaValidoMulti(m.m_nValor))
                return false;
            break;
        case kSalaNoche:
            // Only the low byte counts, and it is reduced to 0 or 1: 0x100 gives 0 and 0x1FF gives
            // 1.
            m.m_nValor = (m.m_nValor & 0xFF) ? 1 : 0;
            break;
        case kSalaUnion:
            // A joining machine brings at least one player and no more than a local players record
            // can hold.
            if (m.m_nValor < 1 || m.m_nValor > SJugadoresLocales::kMax)
                return false;
            break;
        case kSalaPideLocal:
        case kSalaPideVisitante:
            // The value must be below the number of lobby places, from 0 up.
            if (m.m_nValor >= kMaxParticipantesSala)
                return false;
            break;
        default:
            break;
    }
    // `mensaje` is written only here, after every check, so a refused message leaves it untouched.
    mensaje = m;
    return true;
}

uint32_t DuracionSiguiente(uint32_t estado)
{
    // The last duration wraps to the first, and a value outside the range also goes to the first,
    // so the result is always one LeerMensajeSala accepts.
    return estado >= SEstadoSala::kDuracionUltima || estado < SEstadoSala::kDuracionPrimera
               ? SEstadoSala::kDuracionPrimera
               : estado + 1;
}

uint32_t DuracionAnterior(uint32_t estado)
{
    // The mirror of DuracionSiguiente: the first value, or one out of range, gives the last.
    return estado <= SEstadoSala::kDuracionPrimera || estado > SEstadoSala::kDuracionUltima
               ? SEstadoSala::kDuracionUltima
               : estado - 1;
}

uint32_t ClimaSiguiente(uint32_t clima)
{
    // The cycle is 0, 1, 2, 4 and back to 0. An unknown value such as 3 returns to 0 as well.
    switch (clima) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 4;
        default:
            return 0;
    }
}

std::vector<uint32_t> DestinosSala(const std::vector<SParticipanteSala>& participantes)
{
    std::vector<uint32_t> ids;
    // Starts at the second row, so the first participant's machine is left out, and each run of
    // equal ids counts once: 7, 7, 9, 9, 12 gives 9 and 12. Players of one machine must stand
    // together, as only neighbours are compared. An empty list gives no destinations.
    for (size_t i = 1; i < participantes.size(); ++i)
        if (participantes[i].m_nId != participantes[i - 1].m_nId)
            ids.push_back(participantes[i].m_nId);
    return ids;
}

uint32_t ObjetivoExpulsion(const std::vector<SParticipanteSala>& participantes, const bool pulsados[4],
                           uint32_t idServidor)
{
    int fila = -1;
    // With several buttons pressed the last row wins: rows 1 and 3 give row 3.
    for (int i = 0; i < kMaxParticipantesSala; ++i)
        if (pulsados[i])
            fila = i;
    if (fila < 0 || static_cast<size_t>(fila) >= participantes.size())
        return 0;
    const uint32_t id = participantes[static_cast<size_t>(fila)].m_nId;
    // 0 means that nobody is to be expelled. It is the answer for no button, for a row without a
    // participant and for the server's own row.
    return id == idServidor ? 0 : id;
}

// ---- team choice -----------------------------------------------------------------------------------

std::vector<uint8_t> CodificarPeticionEquipo(uint32_t tipo, uint16_t equipo)
{
    // The team takes two bytes, low one first: 0x0102 is stored as 02 01. Any bytes after them
    // stay zero.
    std::vector<uint8_t> b(kBytesPeticionEquipo, 0);
    PonerPalabraMulti(b, 0, tipo);
    b[4] = static_cast<uint8_t>(equipo);
    b[5] = static_cast<uint8_t>(equipo >> 8);
    return b;
}

std::vector<uint8_t> CodificarRespuestaEquipo(uint32_t tipo, uint32_t equipo, uint32_t poseedor)
{
    // Here the team takes a full word, unlike the two bytes of the request. The third word is the
    // holder.
    std::vector<uint8_t> b(kBytesRespuestaEquipo, 0);
    PonerPalabraMulti(b, 0, tipo);
    PonerPalabraMulti(b, 4, equipo);
    PonerPalabraMulti(b, 8, poseedor);
    return b;
}

bool LeerRespuestaEquipo(const uint8_t* datos, size_t bytes, SRespuestaEquipo& respuesta)
{
    if (!datos || bytes != kBytesRespuestaEquipo)
        return false;
    const uint32_t tipo = PalabraMulti(datos, 0);
    // Only the two request types can be answered. `respuesta` is filled after both checks, so a
    // refused message does not change it.
    if (tipo != kEquipoPregunta && tipo != kEquipoReclamo)
        return false;
    respuesta.m_nTipo = tipo;
    respuesta.m_nEquipo = PalabraMulti(datos, 4);
    respuesta.m_nPoseedor = PalabraMulti(datos, 8);
    return true;
}
