// Fuzz entry points of the game's smaller files: the version line of
// "update.ini", the online lines of manager.ini, the stand-in directory's
// accounts, the call-up dates, the notice templates, the predefined tactics,
// and each competition's own reader of its update file.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "comun.h"
#include "objetivos.h"

#include "app/versioninicio.h"
#include "competitions/competicion.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/plantillasavisos.h"
#include "core/tactica.h"
#include "online/red/ajustesred.h"
#include "tools/directorio/cuentas.h"

namespace fuzzklb {

namespace {

enum ETipoTextoFuzz { kTxtVersion, kTxtRed, kTxtCuentas, kNumTextosFuzz };
enum ETipoDatosFuzz { kDatConvocatorias, kDatAvisos, kDatTacticaFichero, kDatTacticaBloques, kNumDatosFuzz };

std::vector<uint8_t> ConTipoFichero(uint8_t tipo, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> v = {tipo};
    v.insert(v.end(), bytes.begin(), bytes.end());
    return v;
}

std::vector<uint8_t> ConTipoFichero(uint8_t tipo, const std::string& texto)
{
    return ConTipoFichero(tipo, std::vector<uint8_t>(texto.begin(), texto.end()));
}

std::string RealFicheroFuzz(const char* rutaJuego)
{
    return CarpetaEntorno() + "/" + rutaJuego;
}

// The longest input of the update files' target (its -max_len).
constexpr size_t kMaximoEntradaActualizaciones = 65536;

// The files of the update folder, by name.
std::vector<std::string> FicherosActualizacionFuzz()
{
    std::vector<std::string> nombres;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(CarpetaEntorno() + "/actliga", ec))
        nombres.push_back(e.path().filename().string());
    return nombres;
}

void VaciarActualizacionesFuzz()
{
    std::error_code ec;
    std::filesystem::remove_all(CarpetaEntorno() + "/actliga", ec);
    std::filesystem::create_directories(CarpetaEntorno() + "/actliga", ec);
}

std::unique_ptr<CCompeticion> CompeticionActualizacionFuzz(int32_t id)
{
    return std::unique_ptr<CCompeticion>(CrearCompeticion(&id));
}

// The update file that a competition of that class reads: the one its own
// writer makes (empty when the class writes none).
const std::string& FicheroActualizacionFuzz(int32_t id)
{
    static std::map<int32_t, std::string> nombres;
    auto it = nombres.find(id);
    if (it != nombres.end())
        return it->second;
    VaciarActualizacionesFuzz();
    std::string nombre;
    std::unique_ptr<CCompeticion> c = CompeticionActualizacionFuzz(id);
    if (c && c->EscribirActualizacion()) {
        const std::vector<std::string> hechos = FicherosActualizacionFuzz();
        if (hechos.size() == 1)
            nombre = hechos[0];
    }
    VaciarActualizacionesFuzz();
    return nombres.emplace(id, nombre).first->second;
}

// The factory entries, in table order, whose classes write an update file.
const std::vector<int32_t>& IdsActualizacionFuzz()
{
    static const std::vector<int32_t> ids = [] {
        std::vector<int32_t> v;
        int cuenta = 0;
        const FabricaCompeticiones::CEntrada* tabla = FabricaCompeticiones::Tabla(cuenta);
        for (int i = 0; i < cuenta; ++i)
            if (CompeticionActualizacionFuzz(tabla[i].m_nId) && !FicheroActualizacionFuzz(tabla[i].m_nId).empty())
                v.push_back(tabla[i].m_nId);
        return v;
    }();
    return ids;
}

}  // namespace

// The version line, the online lines and the accounts file: each read stays
// within its bounds and keeps what it promises of a damaged file.
void ProbarFicherosTexto(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumTextosFuzz);
    switch (tipo) {
    case kTxtVersion: {
        EscribirFicheroJuego("fuzz\\update.ini", datos, tamano);
        const std::string linea = LeerLineaVersion("fuzz\\update.ini");
        FUZZ_EXIGIR(linea.size() <= 255);
        for (char c : linea)
            FUZZ_EXIGIR(static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 127);
        const int numero = NumeroVersion(linea.c_str());
        FUZZ_EXIGIR(numero >= 0 && numero <= 99);
        break;
    }
    case kTxtRed: {
        EscribirFicheroJuego("fuzz\\manager.ini", datos, tamano);
        SAjustesRed ajustes;
        FUZZ_EXIGIR(LeerAjustesRed(ajustes, RealFicheroFuzz("fuzz/manager.ini").c_str()));
        // Only a whole check text replaces the built-in one.
        FUZZ_EXIGIR(ajustes.m_sCadenaControl.size() >= 32 && ajustes.m_sCadenaControl.size() <= 255);
        break;
    }
    default: {
        EscribirFicheroJuego("fuzz\\cuentas.txt", datos, tamano);
        const std::string real = RealFicheroFuzz("fuzz/cuentas.txt");
        CCuentasDirectorio cuentas(real, true);
        FUZZ_EXIGIR(cuentas.Cargar());
        // A new account is saved with every one read, and read back.
        const bool creada = cuentas.Crear("fuzz-nueva", "clave");
        CCuentasDirectorio otra(real, true);
        FUZZ_EXIGIR(otra.Cargar());
        FUZZ_EXIGIR(otra.Existe("fuzz-nueva"));
        if (creada) {
            FUZZ_EXIGIR(otra.Comprobar("fuzz-nueva", "clave") && !otra.Comprobar("fuzz-nueva", "otra"));
            // That save lost no line of the file, read or not.
            const std::string antes(reinterpret_cast<const char*>(datos), tamano);
            const std::vector<uint8_t> escrito = LeerFicheroJuego("fuzz\\cuentas.txt");
            const std::string despues = "\n" + std::string(escrito.begin(), escrito.end());
            for (size_t a = 0; a < antes.size();) {
                const size_t b = std::min(antes.find('\n', a), antes.size());
                if (b > a)
                    FUZZ_EXIGIR(despues.find("\n" + antes.substr(a, b - a) + "\n") != std::string::npos);
                a = b + 1;
            }
        }
        break;
    }
    }
}

void SemillasFicherosTexto(CSemillas& semillas)
{
    semillas.push_back(ConTipoFichero(kTxtVersion, std::string("V1.0\r\n")));
    semillas.push_back(ConTipoFichero(kTxtVersion, std::string("V3.10 beta\n2\n")));
    semillas.push_back(ConTipoFichero(
        kTxtRed, std::string("FULLSCREEN: 1\r\nNETCHECK: 0123456789ABCDEF0123456789ABCDEF\r\nNETAUTH: 0x1234\r\n")));
    const std::string real = RealFicheroFuzz("fuzz/semilla-cuentas.txt");
    {
        CCuentasDirectorio cuentas(real, true);
        FUZZ_EXIGIR(cuentas.Cargar() && cuentas.Crear("jugador", "secreto") && cuentas.Crear("otro@correo", "x"));
    }
    semillas.push_back(ConTipoFichero(kTxtCuentas, LeerFicheroJuego("fuzz\\semilla-cuentas.txt")));
    BorrarFicheroJuego("fuzz\\semilla-cuentas.txt");
}

// The database's call-up dates, notice templates and predefined tactics.
void ProbarDatosJuego(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumDatosFuzz);
    switch (tipo) {
    case kDatConvocatorias: {
        CFechasConvocatoria fechas;
        CLectorExacto lector(datos, tamano);
        const bool leidas = fechas.Leer(lector.Flujo());
        // The chain holds the entries read, each calling only named teams (a short file may cut
        // the last entry's list short of its count).
        int entradas = 0;
        for (CFechaConvocatoria* e = fechas.m_pPrimera; e; e = e->m_pSiguiente) {
            ++entradas;
            FUZZ_EXIGIR(e->m_nNumSelecciones <= e->m_aSelecciones.GetNum());
            if (leidas)
                FUZZ_EXIGIR(e->m_nNumSelecciones == e->m_aSelecciones.GetNum());
            for (int k = 0; k < e->m_aSelecciones.GetNum(); ++k)
                FUZZ_EXIGIR(e->m_aSelecciones[k].m_nNombre < fechas.m_nNumNombres);
            FUZZ_EXIGIR(fechas.BuscarFecha(e->m_Fecha) != nullptr);
        }
        FUZZ_EXIGIR(entradas <= 0xFFFF);
        FUZZ_EXIGIR(fechas.GetNombre(-1)[0] == 0 && fechas.GetNombre(fechas.m_nNumNombres)[0] == 0);
        for (int i = 0; i < fechas.m_nNumNombres; ++i)
            FUZZ_EXIGIR(fechas.GetNombre(i) != nullptr);
        break;
    }
    case kDatAvisos: {
        CPlantillasAvisos tabla;
        CLectorExacto lector(datos, tamano);
        if (!tabla.Cargar(lector.Flujo())) {
            FUZZ_EXIGIR(tabla.GetNum() == 0);
            break;
        }
        // Every variant of every template composes within its buffer.
        char texto[300];
        for (int i = 0; i < tabla.GetNum() && i < 64; ++i) {
            const CPlantillaAviso& p = tabla[i];
            FUZZ_EXIGIR(tabla.Buscar(p.m_nTipo) != nullptr);
            for (uint32_t variante = 0; variante <= static_cast<uint32_t>(p.m_aVariantes.GetNum()) + 1; ++variante) {
                CNXAviso aviso(p.m_nTipo);
                aviso.m_nVariante = variante;
                aviso.m_nValor = 1234567;
                aviso.m_nEquipo = 1;
                aviso.m_nJugador = 1;
                tabla.GetTexto(texto, sizeof texto, aviso);
                FUZZ_EXIGIR(std::strlen(texto) < sizeof texto);
                tabla.GetTexto(texto, 4, aviso);
                FUZZ_EXIGIR(std::strlen(texto) < 4);
            }
        }
        break;
    }
    case kDatTacticaFichero: {
        EscribirFicheroJuego("tactics\\predef.010", datos, tamano);
        CTactica t{};
        t.SetNombre("antes");
        const bool leida = CargarTacticaPredefinida(9, t);
        // Eleven whole entries on the board and nothing more, or nothing.
        if (leida) {
            FUZZ_EXIGIR(tamano == CTactica::kNumEntradas * static_cast<size_t>(CEntradaTactica::kTamStream));
            for (const CEntradaTactica& e : t.m_aEntradas) {
                for (int k = 0; k < 4; ++k)
                    for (int i = 0; i < CTactica::kNumZonas; ++i) {
                        const int v = CTactica::ArrayEntrada(e, k)[i];
                        FUZZ_EXIGIR(v >= 0 && v <= (k % 2 == 0 ? CTactica::kAnchoTablero : CTactica::kAltoTablero));
                    }
                FUZZ_EXIGIR(e.m_nAtaqueX >= 0 && e.m_nAtaqueX <= CTactica::kAnchoTablero);
                FUZZ_EXIGIR(e.m_nDefensaY >= 0 && e.m_nDefensaY <= CTactica::kAltoTablero);
            }
        }
        FUZZ_EXIGIR(std::strcmp(t.m_szNombre, leida ? NombreTacticaPredefinida(9) : "antes") == 0);
        break;
    }
    default: {
        const int forma = Elegir(datos, tamano, 3);
        CTactica t{};
        CLectorExacto lector(datos, tamano);
        if (forma == 0)
            t.LeerTodas(lector.Flujo());
        else if (forma == 1)
            t.LeerMedias(lector.Flujo());
        else
            t.LeerPosiciones(lector.Flujo());
        FUZZ_EXIGIR(lector.Flujo().GetPosition() <= lector.Tamano());
        break;
    }
    }
}

void SemillasDatosJuego(CSemillas& semillas)
{
    semillas.push_back(ConTipoFichero(kDatConvocatorias, LeerFicheroJuego("dbdat\\FECHCONV.22")));
    semillas.push_back(ConTipoFichero(
        kDatAvisos, Bytes([](CFlujoMemoria& f) { EscribirPlantillasAvisos(f, *CContextoJuego::m_pPlantillasAvisos); })));
    char ruta[64];
    semillas.push_back(ConTipoFichero(kDatTacticaFichero, LeerFicheroJuego(RutaTacticaPredefinida(ruta, sizeof ruta, 0))));
    CTactica t{};
    FUZZ_EXIGIR(CargarTacticaPredefinida(3, t));
    const std::vector<uint8_t> todas = Bytes([&](CFlujoMemoria& f) { t.EscribirTodas(f); });
    for (uint8_t forma : {0, 1, 2})
        semillas.push_back(ConTipoFichero(kDatTacticaBloques, ConTipoFichero(forma, todas)));
}

namespace {

// Reads an input of the update files' target as a new game reads the file, into the competition
// kept for the class or into one made for it alone: the competition and whether the file stays, or
// null for an input that names no class.
struct SLecturaActualizacion {
    CCompeticion* m_pCompeticion = nullptr;
    std::unique_ptr<CCompeticion> m_pHecha;
    int32_t m_nId = 0;
    bool m_bLeida = false, m_bQueda = false;
};

SLecturaActualizacion LeerActualizacionFuzz(const uint8_t*& datos, size_t& tamano, bool nueva, bool comprobarRechazo)
{
    SLecturaActualizacion r;
    const std::vector<int32_t>& ids = IdsActualizacionFuzz();
    if (ids.empty() || tamano == 0)
        return r;
    r.m_nId = ids[datos[0] % ids.size()];
    ++datos;
    --tamano;
    const std::string real = CarpetaEntorno() + "/actliga/" + FicheroActualizacionFuzz(r.m_nId);
    // The file written and read back with the system's own calls: a file stream's making cost a
    // tenth of a read.
    if (const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); fd >= 0) {
        for (size_t hecho = 0; hecho < tamano;) {
            const ssize_t n = ::write(fd, datos + hecho, tamano - hecho);
            if (n <= 0)
                break;
            hecho += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    if (nueva) {
        r.m_pHecha = CompeticionActualizacionFuzz(r.m_nId);
        r.m_pCompeticion = r.m_pHecha.get();
    } else {
        r.m_pCompeticion = CompeticionGuardadaFuzz(r.m_nId, 3);
    }
    FUZZ_EXIGIR(r.m_pCompeticion != nullptr);
    // A refused file leaves the competition as it was: its written form unchanged (checked in the
    // replay test; two more writes of a league an input would halve the target's rate again).
    std::vector<uint8_t> antes;
    if (comprobarRechazo)
        antes = Bytes([&](CFlujoMemoria& f) { r.m_pCompeticion->Guardar(f); });
    {
        // The reference read (`nueva`) tries the record in a new competition, as the game does.
        const CPrestamoPruebaFuzz prestamo(!nueva);
        r.m_bLeida = r.m_pCompeticion->LeerActualizacion();
    }
    if (!r.m_bLeida && comprobarRechazo)
        FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { r.m_pCompeticion->Guardar(f); }) == antes);
    const int fd = ::open(real.c_str(), O_RDONLY);
    r.m_bQueda = fd >= 0;
    if (r.m_bQueda) {
        // Read back whole at once: a record of a lower division is hundreds of kilobytes.
        std::vector<uint8_t> resto(tamano + 1);
        size_t leidos = 0;
        for (ssize_t n; leidos < resto.size() && (n = ::read(fd, resto.data() + leidos, resto.size() - leidos)) > 0;)
            leidos += static_cast<size_t>(n);
        ::close(fd);
        FUZZ_EXIGIR(leidos == tamano && std::memcmp(resto.data(), datos, tamano) == 0);
        ::unlink(real.c_str());
    }
    return r;
}

}  // namespace

// Each competition's own update file, read as a new game reads it: a file it
// refuses stays as it was; one it takes is gone (or, holding another
// competition's record, untouched), and what it read saves and loads again.
// The file is read into a competition kept for its class (a league made anew
// is its every fixture and calendar).
void ProbarActualizaciones(const uint8_t* datos, size_t tamano)
{
    const SLecturaActualizacion r = LeerActualizacionFuzz(datos, tamano, false, false);
    if (r.m_pCompeticion && r.m_bLeida && !r.m_bQueda) {
        const std::vector<uint8_t> guardado = Bytes([&](CFlujoMemoria& f) { r.m_pCompeticion->Guardar(f); });
        CCompeticion* otra = CompeticionGuardadaFuzz(r.m_nId, 4);
        CLectorExacto lector(guardado.data(), guardado.size());
        FUZZ_EXIGIR(otra->Cargar(lector.Flujo()));
    }
}

std::vector<uint8_t> LecturaActualizacionFuzz(const uint8_t* datos, size_t tamano, bool nueva)
{
    const SLecturaActualizacion r = LeerActualizacionFuzz(datos, tamano, nueva, true);
    if (!r.m_pCompeticion)
        return {};
    return Bytes([&](CFlujoMemoria& f) {
        f.Write(static_cast<uint8_t>(r.m_bLeida));
        f.Write(static_cast<uint8_t>(r.m_bQueda));
        // A refused file promises nothing of what the read left: only a taken one's competition.
        if (r.m_bLeida && !r.m_bQueda)
            r.m_pCompeticion->Guardar(f);
    });
}

void SemillasActualizaciones(CSemillas& semillas)
{
    // The records of a new game's competitions in the sample world.
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (lista->GetNum() == 0) {
        *CContextoJuego::m_pFechaActual = CNXDate(1, 7, 2000);
        lista->CrearCompeticionesPartida();
    }
    const std::vector<int32_t>& ids = IdsActualizacionFuzz();
    for (size_t i = 0; i < ids.size(); ++i) {
        CCompeticion* c = lista->Buscar(ids[i]);
        std::vector<uint8_t> v = {static_cast<uint8_t>(i)};
        if (c && lista->BuscarId(ids[i]) >= 0) {
            VaciarActualizacionesFuzz();
            if (c->EscribirActualizacion()) {
                const std::vector<uint8_t> bytes =
                    LeerFicheroJuego((std::string("actliga\\") + FicheroActualizacionFuzz(ids[i])).c_str());
                v.insert(v.end(), bytes.begin(), bytes.end());
                // Writing it let go of the season the file holds: the game's competition reads it
                // back, as a new game does, so that the seeds made after these meet it whole.
                c->LeerActualizacion();
            }
            VaciarActualizacionesFuzz();
        }
        semillas.push_back(v);
        // A class with no file in this game, or one longer than the target's inputs, also gets the
        // file of a new competition of it where that is short enough: a whole record of the class
        // for the fuzzer to start from.
        if (v.size() > 1 && v.size() <= kMaximoEntradaActualizaciones)
            continue;
        std::unique_ptr<CCompeticion> nueva = CompeticionActualizacionFuzz(ids[i]);
        VaciarActualizacionesFuzz();
        if (nueva && nueva->EscribirActualizacion()) {
            std::vector<uint8_t> w = {static_cast<uint8_t>(i)};
            const std::vector<uint8_t> bytes =
                LeerFicheroJuego((std::string("actliga\\") + FicheroActualizacionFuzz(ids[i])).c_str());
            w.insert(w.end(), bytes.begin(), bytes.end());
            if (bytes.size() > 0 && w.size() <= kMaximoEntradaActualizaciones)
                semillas.push_back(w);
        }
        VaciarActualizacionesFuzz();
    }
}

}  // namespace fuzzklb
