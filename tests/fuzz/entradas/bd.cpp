// Fuzz entry points of the football database: the archives and their entry
// tables, the records of teams, players, coaches and stadiums, the editor's
// override files and the biographies, and the text lists.
#include <cstring>

#include "comun.h"
#include "objetivos.h"

#include "core/archivofdi.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/escritorfdi.h"
#include "core/ficheroseditor.h"
#include "core/estadio.h"
#include "core/jugador.h"
#include "core/listacadenas.h"

namespace fuzzklb {

namespace {

// ProbarArchivosBD writes each input over this one file before it opens it.
constexpr const char* kRutaArchivoFuzz = "fuzz\\prueba.fdi";
constexpr uint32_t kIdPruebaBD = 77;  // the id of the scratch records (no record of the world has it)

// The kinds of archive record, in the order of the selector byte.
enum ETipoRegistroBD { kRegEstadio, kRegEntrenador, kRegJugador, kRegEquipo, kRegContratoEntrenador, kNumRegBD };

// A text that ends within its buffer.
bool TerminadoBD(const char* texto, size_t capacidad)
{
    // The search stops at the buffer's capacity, so an array with no terminator gives false and is
    // not read past its end. A null text gives false too.
    return texto && std::memchr(texto, '\0', capacidad) != nullptr;
}

void ComprobarEstadio(const CEstadio& e)
{
    FUZZ_EXIGIR(TerminadoBD(e.m_szNombre, sizeof e.m_szNombre));
    FUZZ_EXIGIR(e.m_nLatitud >= -90 && e.m_nLatitud <= 90);
    FUZZ_EXIGIR(e.m_nAforo > 0);
}

// Positions run from 0 to 17, with kPosicionVacia as the one value allowed outside that range. The
// strlen calls walk each name to its terminator, so they need GetNombre and GetNombreCompleto to
// give ended texts even for an empty name.
void ComprobarJugador(const CJugador& j)
{
    FUZZ_EXIGIR(std::strlen(j.GetNombre()) < 65536 && std::strlen(j.GetNombreCompleto()) < 65536);
    FUZZ_EXIGIR(j.m_nPosicion < 18 || j.m_nPosicion == CJugador::kPosicionVacia);
    for (uint8_t p : j.m_aPosiciones)
        FUZZ_EXIGIR(p < 18 || p == CJugador::kPosicionVacia);
    FUZZ_EXIGIR(j.m_nDemarcacion <= 3);
    // The month is held to 1..12 before the day, because the day's upper limit comes from the
    // date's own DiasMes.
    FUZZ_EXIGIR(j.m_FechaNacimiento.m_nMes >= 1 && j.m_FechaNacimiento.m_nMes <= 12);
    FUZZ_EXIGIR(j.m_FechaNacimiento.m_nDia >= 1 && j.m_FechaNacimiento.m_nDia <= j.m_FechaNacimiento.DiasMes());
    for (int c = 0; c < NUM_CUALIDADES; ++c)
        FUZZ_EXIGIR(j.GetCualidad(c) <= 99);
    FUZZ_EXIGIR(j.m_nPie <= 2);
    FUZZ_EXIGIR(j.m_nPenaltis <= 99 && j.m_nCornerIzq <= 99 && j.m_nCornerDer <= 99 && j.m_nFaltaIzq <= 99 &&
                j.m_nFaltaDer <= 99);
}

// Asks only for names that end within 65535 characters. ProbarRegistroBD calls it after failed
// reads as well, so a check added here must also hold for a team read only in part.
void ComprobarEquipo(const CEquipo& e)
{
    FUZZ_EXIGIR(std::strlen(e.GetNombre()) < 65536 && std::strlen(e.GetNombreCorto()) < 65536);
}

// A record read from the stream and, when it read, held to its ranges by `Comprobar`.
template <class R, void (*Comprobar)(const R&)>
bool LeerComprobado(R& r, CNXInputStream& f)
{
    // The check is a template argument, so &LeerComprobado<...> is a plain function that can be
    // handed over as a reader. A record whose read failed may be half filled, and its ranges are
    // not looked at.
    const bool ok = r.Leer(f);
    if (ok)
        Comprobar(r);
    return ok;
}

// Reads one archive record of that kind from the bytes with the promises of
// its reader; `comprobar` also runs the range checks of a record read.
bool ProbarRegistroBD(int tipo, const uint8_t* datos, size_t tamano)
{
    // Each case gives ProbarRegistro the input, a maker of a fresh object, a reader, a writer and
    // what the reader promises. Stadiums and players are held to their ranges only after a good
    // read; the names of coaches and teams are checked after any read.
    switch (tipo) {
    case kRegEstadio:
        // The capacity starts at 1, so a reader that accepts a record without setting it still
        // meets the check for more than 0.
        return ProbarRegistro<CEstadio>(
            datos, tamano, [] { auto e = std::make_unique<CEstadio>(); *e = CEstadio{}; e->m_nId = kIdPruebaBD; e->m_nAforo = 1; return e; },
            &LeerComprobado<CEstadio, &ComprobarEstadio>,
            [](const CEstadio& e, CNXOutputStream& f) { e.Escribir(f); }, kNadaPrometido);
    case kRegEntrenador:
        return ProbarRegistro<CEntrenadorFuzz>(
            datos, tamano, [] { auto e = std::make_unique<CEntrenadorFuzz>(); e->m_nId = kIdPruebaBD; return e; },
            [](CEntrenador& e, CNXInputStream& f) {
                const bool ok = e.Leer(f);
                // This stands outside any test of `ok`: a read that fails must still leave a name
                // that ends and can be measured.
                FUZZ_EXIGIR(std::strlen(e.GetNombre()) <= 0xFFFF);
                return ok;
            },
            [](const CEntrenador& e, CNXOutputStream& f) { e.Escribir(f); }, kNadaPrometido);
    case kRegJugador:
        return ProbarRegistro<CJugador>(
            datos, tamano, [] { auto j = std::make_unique<CJugador>(); j->m_nId = kIdPruebaBD; return j; },
            &LeerComprobado<CJugador, &ComprobarJugador>,
            [](const CJugador& j, CNXOutputStream& f) { j.Escribir(f); }, kNadaPrometido);
    case kRegEquipo:
        return ProbarRegistro<CEquipo>(
            datos, tamano, [] { auto e = std::make_unique<CEquipo>(); e->Iniciar(kIdPruebaBD); return e; },
            [](CEquipo& e, CNXInputStream& f) {
                const bool ok = e.Leer(f);
                ComprobarEquipo(e);
                return ok;
            },
            [](const CEquipo& e, CNXOutputStream& f) { e.Escribir(f); }, kNadaPrometido);
    default:
        // The contract is the one kind tried with kSinCambios in place of kNadaPrometido. It has
        // no id of its own to set and no range check.
        return ProbarRegistro<CContratoEntrenador>(
            datos, tamano, [] { return std::make_unique<CContratoEntrenador>(); },
            [](CContratoEntrenador& c, CNXInputStream& f) { return c.Leer(f); },
            [](const CContratoEntrenador& c, CNXOutputStream& f) { c.Escribir(f); }, kSinCambios);
    }
}

// Writes up to `n` records of each kind of the loaded world, with the kind's
// selector byte in front.
void RegistrosDelMundo(int tipo, int n, std::vector<std::vector<uint8_t>>& registros, std::vector<uint32_t>& ids)
{
    // Both lists grow together, so ids[i] is the id of registros[i]. The bytes go in bare; the
    // callers add the selector with ConSelector.
    auto anadir = [&](uint32_t id, const std::vector<uint8_t>& bytes) {
        registros.push_back(bytes);
        ids.push_back(id);
    };
    // The world's lists must be loaded before this runs. A list shorter than `n` gives fewer
    // records, and an empty one gives none.
    switch (tipo) {
    case kRegEstadio:
        for (int i = 0; i < n && i < CContextoJuego::m_pListaEstadios->GetNum(); ++i) {
            const CEstadio& e = (*CContextoJuego::m_pListaEstadios)[i];
            anadir(e.m_nId, Bytes([&](CFlujoMemoria& f) { e.Escribir(f); }));
        }
        break;
    case kRegEntrenador:
        for (int i = 0; i < n && i < CContextoJuego::m_pListaEntrenadores->GetNum(); ++i) {
            const CEntrenador& e = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[i];
            anadir(e.m_nId, Bytes([&](CFlujoMemoria& f) { e.Escribir(f); }));
        }
        break;
    case kRegJugador: {
        CLista<CJugador*> todos;
        CContextoJuego::m_pListaJugadores->GetTodos(todos);
        for (int i = 0; i < n && i < todos.GetNum(); ++i) {
            const CJugador& j = *todos[i];
            // The version and the last flag vary with the index so that the seeds cover several
            // written forms. With n = 3, player 0 is written as kVersionAspecto, player 1 as
            // kVersionPie, and player 2 as kVersionAspecto with the flag set.
            anadir(j.m_nId, Bytes([&](CFlujoMemoria& f) { j.Escribir(f, i % 2 ? CJugador::kVersionPie : CJugador::kVersionAspecto, i == 2); }));
        }
        break;
    }
    case kRegEquipo:
        for (int i = 0; i < n && i < CContextoJuego::m_pListaEquipos->GetNum(); ++i) {
            const CEquipo& e = CContextoJuego::m_pListaEquipos->m_aEquipos[i];
            // Only the second team is written with the last flag set, so a world with a single
            // team gives no seed of that form.
            anadir(e.m_nId, Bytes([&](CFlujoMemoria& f) { e.Escribir(f, CEquipo::kVersionTactica, i == 1); }));
        }
        break;
    // A contract is written out of its coach and goes under the coach's id.
    default:
        for (int i = 0; i < n && i < CContextoJuego::m_pListaEntrenadores->GetNum(); ++i) {
            const CEntrenador& e = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[i];
            anadir(e.m_nId, Bytes([&](CFlujoMemoria& f) { e.m_Contrato.Escribir(f); }));
        }
        break;
    }
}

// Builds the form that Elegir takes apart: one byte for the kind, then the input proper. The kind
// must fit in a byte.
std::vector<uint8_t> ConSelector(int selector, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> v;
    v.push_back(static_cast<uint8_t>(selector));
    v.insert(v.end(), bytes.begin(), bytes.end());
    return v;
}

}  // namespace

// ---- Archives: the header and entry table, then every record as the table loaders read it ----

void ProbarArchivosBD(const uint8_t* datos, size_t tamano)
{
    // Contracts, last in the enum, are left out, so the selector picks among the four kinds 0 to
    // 3. SemillasArchivosBD stops its loop at the same bound.
    const int tipo = Elegir(datos, tamano, kNumRegBD - 1);
    EscribirFicheroJuego(kRutaArchivoFuzz, datos, tamano);
    CArchivoFDI archivo;
    if (!archivo.Abrir(kRutaArchivoFuzz)) {
        FUZZ_EXIGIR(!archivo.EstaAbierto());
        return;
    }
    FUZZ_EXIGIR(archivo.m_nTamanoFichero == tamano);
    // The product is taken in 64 bits because in 32 it could wrap: 2^28 entries of 16 bytes would
    // come out as 0 and pass. This also bounds the loop below by the size of the file.
    FUZZ_EXIGIR(static_cast<uint64_t>(archivo.GetNumEntradas()) * CArchivoFDI::kTamEntradaMinimo <= tamano);
    // The checks of the table cover every entry, but only the first 64 are read as records, which
    // limits the time one input can take.
    for (int i = 0; i < archivo.GetNumEntradas(); ++i) {
        const CEntradaFDI& entrada = archivo.GetEntrada(i);
        // An entry may have no name, given as null. A name that is there must hold no letter from
        // a to z, although the seeds hand the writer names such as "Entrada 12".
        if (const char* nombre = archivo.GetNombreEntrada(i))
            for (const char* c = nombre; *c; ++c)
                FUZZ_EXIGIR(!(*c >= 'a' && *c <= 'z'));
        if (!entrada.m_pDatos) {
            FUZZ_EXIGIR(entrada.m_nTamano == 0);
            continue;
        }
        FUZZ_EXIGIR(entrada.m_nTamano <= tamano);
        // Each record is read from the mapped bytes as the loaders do.
        if (i < 64)
            ProbarRegistroBD(tipo, entrada.m_pDatos, entrada.m_nTamano);
    }
    // Closed only after the loop, since m_pDatos points into the archive's mapped bytes.
    archivo.Cerrar();
}

void SemillasArchivosBD(CSemillas& semillas)
{
    for (int tipo = 0; tipo < kNumRegBD - 1; ++tipo) {
        std::vector<std::vector<uint8_t>> registros;
        std::vector<uint32_t> ids;
        RegistrosDelMundo(tipo, 3, registros, ids);
        CEscritorFDI escritor;
        // The second entry gets an empty name, so the seeds hold both named and unnamed entries.
        for (size_t i = 0; i < registros.size(); ++i)
            escritor.Anadir(ids[i], i == 1 ? "" : "Entrada " + std::to_string(ids[i]), registros[i]);
        semillas.push_back(ConSelector(tipo, escritor.Bytes()));
    }
}

// ---- Records of the archives, each kind through its own reader ----

void ProbarRegistrosBD(const uint8_t* datos, size_t tamano)
{
    // All five kinds are open here, contracts included, and the record is read straight from the
    // input without an archive around it.
    const int tipo = Elegir(datos, tamano, kNumRegBD);
    ProbarRegistroBD(tipo, datos, tamano);
}

void SemillasRegistrosBD(CSemillas& semillas)
{
    for (int tipo = 0; tipo < kNumRegBD; ++tipo) {
        std::vector<std::vector<uint8_t>> registros;
        std::vector<uint32_t> ids;
        RegistrosDelMundo(tipo, 3, registros, ids);
        for (const auto& r : registros)
            semillas.push_back(ConSelector(tipo, r));
    }
}

// ---- The editor's override files of teams and players, and the biographies ----

namespace {

// A scratch player and team with the world's first records' contents.
std::unique_ptr<CJugador> JugadorEditorFuzz()
{
    auto j = std::make_unique<CJugador>();
    CLista<CJugador*> todos;
    CContextoJuego::m_pListaJugadores->GetTodos(todos);
    const std::vector<uint8_t> bytes = Bytes([&](CFlujoMemoria& f) { todos[0]->Escribir(f); });
    CLectorExacto lector(bytes.data(), bytes.size());
    FUZZ_EXIGIR(j->Leer(lector.Flujo()));
    // Set after the read so that the scratch id stands whatever Leer did. The editor's file is
    // found by this id, and a real one would lead to another player's file.
    j->m_nId = kIdPruebaBD;
    return j;
}

// The team keeps a bare pointer to the caller's stadium, so the stadium must outlive it. Both
// callers declare the stadium first, and it is therefore destroyed last.
std::unique_ptr<CEquipo> EquipoEditorFuzz(CEstadio& estadio)
{
    auto e = std::make_unique<CEquipo>();
    e->Iniciar(kIdPruebaBD);
    const std::vector<uint8_t> bytes =
        Bytes([&](CFlujoMemoria& f) { CContextoJuego::m_pListaEquipos->m_aEquipos[0].Escribir(f); });
    CLectorExacto lector(bytes.data(), bytes.size());
    FUZZ_EXIGIR(e->Leer(lector.Flujo()));
    e->m_nId = kIdPruebaBD;
    e->m_pEstadio = &estadio;
    return e;
}

enum ETipoEditor { kEditorEquipo, kEditorJugador, kEditorBiografia, kNumEditor };

}  // namespace

void ProbarEditor(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumEditor);
    char ruta[64];
    switch (tipo) {
    case kEditorEquipo: {
        CEstadio estadio{};
        std::strcpy(estadio.m_szNombre, "Estadio");
        estadio.m_nAforo = 1000;
        auto equipo = EquipoEditorFuzz(estadio);
        // Both the team and its stadium are kept as they were, because the team reaches the
        // stadium through m_pEstadio and a refused file must change neither.
        const std::vector<uint8_t> antes = Bytes([&](CFlujoMemoria& f) { equipo->Escribir(f); });
        const CEstadio estadioAntes = estadio;
        // The id and the `false` must match those LeerEditor works with, or the input would lie in
        // a file that it does not open.
        RutaEditorEquipo(ruta, sizeof ruta, kIdPruebaBD, false);
        EscribirFicheroJuego(ruta, datos, tamano);
        if (!equipo->LeerEditor(false)) {
            FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { equipo->Escribir(f); }) == antes);
            FUZZ_EXIGIR(std::memcmp(&estadio, &estadioAntes, sizeof estadio) == 0);
            break;
        }
        ComprobarEquipo(*equipo);
        FUZZ_EXIGIR(TerminadoBD(estadio.m_szNombre, sizeof estadio.m_szNombre));
        // What was read is written back and read again to the same team.
        FUZZ_EXIGIR(equipo->GrabarEditor(false));
        // Taken after the save and before the second read, so the comparison below shows whether
        // the file just saved brings back the same team. GrabarEditor has by then replaced the
        // input's file.
        const std::vector<uint8_t> escrito = Bytes([&](CFlujoMemoria& f) { equipo->Escribir(f); });
        FUZZ_EXIGIR(equipo->LeerEditor(false));
        FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { equipo->Escribir(f); }) == escrito);
        break;
    }
    case kEditorJugador: {
        auto jugador = JugadorEditorFuzz();
        const std::vector<uint8_t> antes = Bytes([&](CFlujoMemoria& f) { jugador->Escribir(f); });
        RutaEditorJugador(ruta, sizeof ruta, kIdPruebaBD, false);
        EscribirFicheroJuego(ruta, datos, tamano);
        if (!jugador->LeerEditor(false)) {
            // A refused file must leave the player exactly as he was, with no field taken from the
            // part that did read.
            FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { jugador->Escribir(f); }) == antes);
            break;
        }
        ComprobarJugador(*jugador);
        FUZZ_EXIGIR(jugador->GrabarEditor(false));
        const std::vector<uint8_t> escrito = Bytes([&](CFlujoMemoria& f) { jugador->Escribir(f); });
        FUZZ_EXIGIR(jugador->LeerEditor(false));
        FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { jugador->Escribir(f); }) == escrito);
        break;
    }
    default: {
        // The offset comes first; the rest is the biography archive.
        uint32_t desplazamiento = 0;
        // An input under 4 bytes keeps offset 0 and is all archive. The offset may point anywhere,
        // also beyond the end of the file.
        if (tamano >= 4) {
            std::memcpy(&desplazamiento, datos, 4);
            datos += 4;
            tamano -= 4;
        }
        // LeerBiografia is given no path, so the input has to lie under the archive's own name.
        EscribirFicheroJuego("dbdat\\jug99022.fdi", datos, tamano);
        CJugador jugador;
        for (int capacidad : {1, 17, 600}) {
            // The buffer starts full of 'x', so a zero found in it was put there by LeerBiografia.
            // That must happen even when there is no text to read, and with capacity 1, where only
            // the terminator fits.
            std::vector<char> buffer(static_cast<size_t>(capacidad), 'x');
            jugador.LeerBiografia(desplazamiento, buffer.data(), capacidad);
            FUZZ_EXIGIR(std::memchr(buffer.data(), '\0', buffer.size()) != nullptr);
        }
        break;
    }
    }
}

void SemillasEditor(CSemillas& semillas)
{
    char ruta[64];
    CEstadio estadio{};
    std::strcpy(estadio.m_szNombre, "Estadio del Norte");
    auto equipo = EquipoEditorFuzz(estadio);
    // The seed is the file that the editor's own writer makes, read back from disk. A save that
    // fails just leaves that seed out.
    if (equipo->GrabarEditor(false)) {
        RutaEditorEquipo(ruta, sizeof ruta, kIdPruebaBD, false);
        semillas.push_back(ConSelector(kEditorEquipo, LeerFicheroJuego(ruta)));
    }
    auto jugador = JugadorEditorFuzz();
    if (jugador->GrabarEditor(false)) {
        RutaEditorJugador(ruta, sizeof ruta, kIdPruebaBD, false);
        semillas.push_back(ConSelector(kEditorJugador, LeerFicheroJuego(ruta)));
    }
    // A biography: offset 8 of a file whose text follows its length.
    std::vector<uint8_t> bio = {kEditorBiografia, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0};
    // The text has 12 characters, the length given by the 12, 0 before it. After the selector come
    // the four bytes of the offset, then the file: 8 zero bytes, the length at offset 8, and the
    // text.
    for (char c : std::string("Nacio en Sur"))
        bio.push_back(static_cast<uint8_t>(c));
    semillas.push_back(bio);
}

// ---- Text lists ----

void ProbarListasTexto(const uint8_t* datos, size_t tamano)
{
    EscribirFicheroJuego("fuzz\\lista.txt", datos, tamano);
    CListaCadenas lista;
    const int r = lista.Cargar("fuzz\\lista.txt");
    // The file has just been written, so any result other than loaded or malformed is a failure.
    FUZZ_EXIGIR(r == CListaCadenas::kCargada || r == CListaCadenas::kMalFormada);
    if (r != CListaCadenas::kCargada) {
        FUZZ_EXIGIR(lista.GetNum() == 0);
        return;
    }
    // Each entry must account for at least 3 bytes of the file, so 30 bytes allow at most 10
    // texts. The sign is tested first because a negative count would turn huge in the cast.
    FUZZ_EXIGIR(lista.GetNum() >= 0 && static_cast<size_t>(lista.GetNum()) * 3 <= tamano);
    size_t total = 0;
    for (int i = 0; i < lista.GetNum(); ++i) {
        const char* texto = lista.GetCadena(i);
        // Entries that begin with '(' are dropped on loading, so none may show up in the list.
        FUZZ_EXIGIR(texto[0] != '(');
        total += std::strlen(texto) + 1;
    }
    FUZZ_EXIGIR(total <= tamano);
    // An index just outside either end gives an empty text, not null; both are read here without a
    // test.
    FUZZ_EXIGIR(lista.GetCadena(-1)[0] == '\0' && lista.GetCadena(lista.GetNum())[0] == '\0');
}

void SemillasListasTexto(CSemillas& semillas)
{
    // The first texts of each of the world's lists, written again as a short
    // list, with one entry that the reader drops.
    for (const char* ruta : {"dbdat\\textos\\paises.22", "dbdat\\textos\\nombres.22", "dbdat\\textos\\apellido.22"}) {
        CListaCadenas lista;
        if (lista.Cargar(ruta) != CListaCadenas::kCargada)
            continue;
        // The pointers taken from `lista` are used until the seed is written, so the list must
        // stay alive and unchanged until then.
        std::vector<const char*> textos = {"(sin uso)"};
        for (int i = 0; i < lista.GetNum() && i < 12; ++i)
            textos.push_back(lista.GetCadena(i));
        // The total is written ahead of the texts, so it is summed first. It counts each
        // terminator and also the entry to be dropped: "(sin uso)" adds 9 + 1 = 10.
        uint32_t total = 0;
        for (const char* t : textos)
            total += static_cast<uint32_t>(std::strlen(t) + 1);
        // No selector goes in front, since ProbarListasTexto takes its whole input as the file.
        // The count written includes the dropped entry: 13 when the world's list gives all 12
        // texts.
        semillas.push_back(Bytes([&](CFlujoMemoria& f) {
            f.Write("NXLT", 4);
            f.Write(total);
            f.Write(static_cast<uint32_t>(textos.size()));
            for (const char* t : textos)
                f.Encode(t);
        }));
    }
}

}  // namespace fuzzklb
