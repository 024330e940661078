// Reading and writing of the settings files manager.ini, ruv.ini and sound.ini.
#include "app/ficherosconfig.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/opciones.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// Fixed names of manager.ini (no texts: every language writes them alike).
const char kNetManager[] = "NETMANAGER";
const char kNetSim[] = "NETSIM";
const char kIpServer[] = "IPSERVER";
const char kNPortServer[] = "NPORTSERVER";
// Lines of the online transport's settings, which the game keeps as they are
// when it writes the file anew.
const char* const kLineasRedConservadas[] = {"NETCHECK", "NETAUTH"};

enum LineaManager { kMTransiciones, kMPantalla, kMPosicion, kMRedManager, kMRedSim, kMServidor, kMPuerto };
enum LineaRuv { kRNivel, kRHablados, kRVolumen, kRAnimados };
enum LineaSonido { kSMaster, kSVolumenGlobal, kSMusica, kSVolumenMusica, kSCalidad, kSVolumenSonido, kSMidi, kSDispositivo };

// Every language's names of a file's lines that are texts (the fixed names of manager.ini
// follow them in its table and read alike in every language): `num` names under each language
// code from Spanish to German, "" where a language has no text for one.
struct SNombresIdiomas {
    int num = 0;
    std::vector<const char*> nombres;  // (code - Spanish) * num + index in the table
    int filas() const { return num ? static_cast<int>(nombres.size()) / num : 0; }
};

// The names of the texts `claves`, in the table's order, from the text tables.
SNombresIdiomas NombresIdiomas(std::initializer_list<const char* const*> claves)
{
    SNombresIdiomas r;
    r.num = static_cast<int>(claves.size());
    for (int32_t n = textos::kIdiomaEspanol; n <= textos::kIdiomaAleman; ++n)
        for (const char* const* clave : claves) {
            const char* nombre = textos::principal::TextoEnIdioma(*clave, n);
            r.nombres.push_back(nombre ? nombre : "");
        }
    return r;
}

namespace t = tx_gfxklbmainwnd;

const SNombresIdiomas& NombresManager()
{
    static const SNombresIdiomas n = NombresIdiomas({&t::INI_TRANSICIONES, &t::INI_PANTALLA, &t::INI_POSICION});
    return n;
}

const SNombresIdiomas& NombresRuv()
{
    static const SNombresIdiomas n = NombresIdiomas(
        {&t::INI_NIVEL_RUV, &t::INI_MENSAJESHABLADOS, &t::INI_VOLUMENMENSAJES, &t::INI_EMPLEADOSANIMADOS});
    return n;
}

const SNombresIdiomas& NombresSonido()
{
    static const SNombresIdiomas n = NombresIdiomas(
        {&t::INI_MASTERSONIDO, &t::INI_MASTERVOLUME, &t::INI_MUSICA, &t::INI_VOLUMEN_MUSICA, &t::INI_SONIDO,
         &t::INI_VOLUMEN_SONIDO, &t::INI_DISPOSITIVOMIDI, &t::INI_DISPOSITIVOSONIDO});
    return n;
}

// Whether `nombre` (of `largo` characters) and `clave` are the same text, ignoring case; with
// `prefijo`, whether the name is the first characters of the key (a shortened name).
bool NombreIgual(const char* nombre, std::size_t largo, const char* clave, bool prefijo)
{
    const std::size_t n = std::strlen(clave);
    if (n < largo || (!prefijo && n != largo))
        return false;
    for (std::size_t k = 0; k < largo; ++k)
        if (MayusculaAnsi(static_cast<unsigned char>(nombre[k])) != MayusculaAnsi(static_cast<unsigned char>(clave[k])))
            return false;
    return true;
}

// Index of the first name whose first characters the line's name equals,
// ignoring case (so a shortened name matches); -1 when none does.
int BuscarClave(const char* nombre, std::size_t largo, const char* const* claves, int num)
{
    for (int i = 0; i < num; ++i)
        if (NombreIgual(nombre, largo, claves[i] ? claves[i] : "", true))
            return i;
    return -1;
}

// Index of the setting a line's name stands for: a whole name of the language in force, else of
// any language (blanks before the colon aside), else the first characters of a name of the
// language in force; -1 for none.
int BuscarNombre(const char* nombre, std::size_t largo, const char* const* claves, int num,
                 const SNombresIdiomas& idiomas)
{
    std::size_t recortado = largo;
    while (recortado > 0 && (nombre[recortado - 1] == ' ' || nombre[recortado - 1] == '\t'))
        --recortado;
    for (int i = 0; i < num; ++i)
        if (claves[i] && *claves[i] && NombreIgual(nombre, recortado, claves[i], false))
            return i;
    for (int f = 0; f < idiomas.filas(); ++f)
        for (int i = 0; i < idiomas.num; ++i) {
            const char* clave = idiomas.nombres[static_cast<std::size_t>(f * idiomas.num + i)];
            if (*clave && NombreIgual(nombre, recortado, clave, false))
                return i;
        }
    return BuscarClave(nombre, largo, claves, num);
}

// Reads the file line by line and hands every line whose name matches one of
// `claves` to `tratar` (index, value from the ':' on), which answers whether
// the value was one the setting takes. A name is matched in any language
// (`idiomas`, whose first `numIdioma` names are texts) or, shortened, in the
// language in force (`claves`); a line with no name at all, as a language
// without texts for them writes, stands for the next text name in table order
// that no named line of the file gave. Lines are cut at kLongitudLineaIni
// characters. False when the file cannot be opened, and when it is no
// settings file (a control character other than a tab or a line end, or no
// "name: value" line at all): such a file is passed over whole, as a missing
// one, rather than have its bytes match a shortened name. `entero` (when
// given) says whether the file is whole as the game writes it: its last line
// ended, every value of a matched name taken, every fixed name (those from
// `numIdioma` on) matched, and either every name of the texts (the first
// `numIdioma`) matched or none of them. A file cut short, emptied or with a
// damaged name or value is not.
template <class F>
bool RecorrerFichero(const char* ruta, const char* const* claves, int num, const SNombresIdiomas& idiomas, F tratar,
                     bool* entero)
{
    const int numIdioma = idiomas.num;
    if (entero)
        *entero = false;
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta, CNXReadBinaryFile::kModoTexto))
        return false;
    std::vector<std::string> lineas;
    bool conDosPuntos = false;
    bool terminado = false;
    while (!f.IsEOF()) {
        // One line of at most kLongitudLineaIni bytes; what follows on a
        // longer line is dropped, so it cannot pass for a line of its own.
        std::string linea;
        uint8_t c = 0;
        terminado = false;
        while (f.Read(c) == 1) {
            if (c == '\n') {
                terminado = true;
                break;
            }
            if (c < 0x20 && c != '\t' && c != '\r')
                return false;
            if (linea.size() < static_cast<std::size_t>(kLongitudLineaIni))
                linea += static_cast<char>(c);
        }
        conDosPuntos = conDosPuntos || linea.find(':') != std::string::npos;
        lineas.push_back(std::move(linea));
    }
    if (!conDosPuntos)
        return false;
    // The file as a text editor may have saved it again: in UTF-8, its mark at the start and the
    // names' accented letters ("ÜBERGÄNGE") in two bytes each. A line that is well-formed UTF-8
    // is read in the game's code page; a Windows-1252 line with accents is no UTF-8 and stays.
    if (!lineas.empty() && lineas[0].rfind("\xEF\xBB\xBF", 0) == 0)
        lineas[0].erase(0, 3);
    for (std::string& linea : lineas) {
        std::string ansi;
        const bool ascii = std::all_of(linea.begin(), linea.end(), [](char c) { return (c & 0x80) == 0; });
        if (!ascii && Utf8AAnsiExacto(linea.c_str(), ansi))
            linea = std::move(ansi);
    }
    // The setting of each line: -1 none, kSinNombre a line with no name, given its place below.
    constexpr int kSinNombre = -2;
    std::vector<int> indices(lineas.size(), -1);
    std::vector<bool> vistas(static_cast<std::size_t>(num), false);
    for (std::size_t l = 0; l < lineas.size(); ++l) {
        const std::size_t dosPuntos = lineas[l].find(':');
        if (dosPuntos == std::string::npos)
            continue;
        indices[l] = dosPuntos == 0 ? kSinNombre : BuscarNombre(lineas[l].c_str(), dosPuntos, claves, num, idiomas);
        if (indices[l] >= 0)
            vistas[static_cast<std::size_t>(indices[l])] = true;
    }
    int siguiente = 0;
    for (int& i : indices) {
        if (i != kSinNombre)
            continue;
        while (siguiente < numIdioma && vistas[static_cast<std::size_t>(siguiente)])
            ++siguiente;
        i = siguiente < numIdioma ? siguiente++ : -1;
    }
    bool tomados = true;
    std::fill(vistas.begin(), vistas.end(), false);
    for (std::size_t l = 0; l < lineas.size(); ++l) {
        const int i = indices[l];
        if (i < 0)
            continue;
        vistas[static_cast<std::size_t>(i)] = true;
        tomados = tratar(i, lineas[l].c_str() + lineas[l].find(':')) && tomados;
    }
    if (entero) {
        int delIdioma = 0;
        bool fijas = true;
        for (int i = 0; i < num; ++i) {
            if (i < numIdioma)
                delIdioma += vistas[static_cast<std::size_t>(i)] ? 1 : 0;
            else
                fijas = fijas && vistas[static_cast<std::size_t>(i)];
        }
        *entero = terminado && tomados && fijas && (delIdioma == 0 || delIdioma == numIdioma);
    }
    return true;
}

// "ON"/"OFF": on when the text from its first capital O begins with "ON" in
// either case.
bool LeerInterruptor(const char* valor)
{
    const char* o = std::strchr(valor, 'O');
    return o && (o[1] == 'N' || o[1] == 'n');
}

// Whether a switch's value says "ON" or "OFF" as LeerInterruptor reads it.
bool InterruptorValido(const char* valor)
{
    const char* o = std::strchr(valor, 'O');
    return o && (o[1] == 'N' || o[1] == 'n' || o[1] == 'F' || o[1] == 'f');
}

// Reads a switch; true when its value was one.
bool TomarInterruptor(const char* valor, bool& destino)
{
    destino = LeerInterruptor(valor);
    return InterruptorValido(valor);
}

// A number as ":%u" reads it after the colon: blanks, an optional sign, then
// digits. False when there is no digit; a number that does not fit in 32
// bits reads as the largest value (outside every setting's range).
bool LeerNumero(const char*& p, uint32_t& valor)
{
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f')
        ++p;
    bool negativo = false;
    if (*p == '+' || *p == '-')
        negativo = *p++ == '-';
    if (*p < '0' || *p > '9')
        return false;
    uint64_t n = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (n <= 0xFFFFFFFFull)
            n = n * 10 + static_cast<uint64_t>(*p - '0');
    if (n > 0xFFFFFFFFull)
        n = 0xFFFFFFFFull;
    valor = static_cast<uint32_t>(negativo ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n));
    return true;
}

// Whether nothing but blanks follows.
bool SoloBlancos(const char* p)
{
    while (*p == ' ' || *p == '\t' || *p == '\r')
        ++p;
    return *p == '\0';
}

// The value of a numeric line (":%u"); false when it holds no number.
// `limpio` (when given) says whether nothing but blanks follows the number.
bool LeerValor(const char* valor, uint32_t& n, bool* limpio = nullptr)
{
    const char* p = valor + 1;  // behind the ':'
    const bool leido = LeerNumero(p, n);
    if (limpio)
        *limpio = leido && SoloBlancos(p);
    return leido;
}

// Stores a numeric line's value when it holds one not above `maximo`; true
// when it did and nothing else follows it on the line.
bool LeerEnRango(const char* valor, uint32_t maximo, uint32_t& destino)
{
    uint32_t n;
    bool limpio = false;
    if (!LeerValor(valor, n, &limpio) || n > maximo)
        return false;
    destino = n;
    return limpio;
}

// Network provider: the text from its first capital letter; "SOCKETS" is 1,
// anything else 0. True when the text was one of the two names.
bool LeerProveedor(const char* valor, uint32_t& destino)
{
    const char* p = valor;
    while (*p && !(*p >= 'A' && *p <= 'Z'))
        ++p;
    destino = std::strncmp(p, "SOCKETS", 7) == 0 ? 1u : 0u;
    return destino == 1 || std::strncmp(p, "DPLAY", 5) == 0;
}

// Server address: blanks and colons skipped, ending at the first control
// character, cut to the buffer.
void LeerServidor(const char* valor, char (&destino)[64])
{
    const char* p = valor;
    while (*p == ' ' || *p == ':')
        ++p;
    std::size_t n = 0;
    while (n < sizeof destino - 1 && static_cast<unsigned char>(p[n]) >= 0x20)
        ++n;
    // An empty value names no host: the address held stays (an empty one read as ":3600").
    if (n == 0)
        return;
    std::memcpy(destino, p, n);
    destino[n] = '\0';
}

// Server port: from the first digit, a decimal number of 16 bits; true when
// there was one.
bool LeerPuerto(const char* valor, uint16_t& destino)
{
    const char* p = valor;
    while (*p && !(*p >= '0' && *p <= '9'))
        ++p;
    uint32_t n;
    if (!*p || !LeerNumero(p, n) || n > 0xFFFF)
        return false;
    destino = static_cast<uint16_t>(n);
    return SoloBlancos(p);
}

const char* Interruptor(bool on)
{
    return on ? "ON" : "OFF";
}

const char* Proveedor(uint32_t p)
{
    return p == 1 ? "SOCKETS" : "DPLAY";
}

const char* Clave(const char* clave)
{
    return clave ? clave : "";
}

// Writes `texto` as the new contents of the file. The engine's writer puts
// it under a temporary name and renames it over the old file only when all
// of it was written.
bool GrabarFichero(const char* ruta, const std::string& texto)
{
    CNXWriteBinaryFile f;
    if (!f.OpenEx(ruta, CNXWriteBinaryFile::kModoTexto))
        return false;
    f.WriteString(texto.c_str());
    return f.Close();
}

// The lines of kLineasRedConservadas found in the file at `ruta`, each ended
// in "\r\n"; empty when there is no such file.
std::string LineasRedConservadas(const char* ruta)
{
    std::string conservadas;
    CNXReadBinaryFile f;
    if (!f.OpenEx(ruta, CNXReadBinaryFile::kModoTexto))
        return conservadas;
    std::string linea;
    bool fin = false;
    while (!fin) {
        linea.clear();
        uint8_t c = 0;
        fin = true;
        while (f.Read(c) == 1) {
            if (c == '\n') {
                fin = false;
                break;
            }
            if (c != '\r' && linea.size() < static_cast<std::size_t>(kLongitudLineaIni))
                linea += static_cast<char>(c);
        }
        const std::size_t dosPuntos = linea.find(':');
        if (dosPuntos == std::string::npos)
            continue;
        std::size_t largo = dosPuntos;
        while (largo > 0 && linea[largo - 1] == ' ')
            --largo;
        for (const char* nombre : kLineasRedConservadas)
            if (largo == std::strlen(nombre) && lstrcmpiA(linea.substr(0, largo).c_str(), nombre) == 0)
                conservadas += linea + "\r\n";
    }
    return conservadas;
}

void Linea(std::string& texto, const char* clave, const char* formato, ...) __attribute__((format(printf, 3, 4)));

// Appends one line: the name, then the formatted ": value\r\n".
void Linea(std::string& texto, const char* clave, const char* formato, ...)
{
    texto += Clave(clave);
    char valor[128];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(valor, sizeof valor, formato, args);
    va_end(args);
    texto += valor;
}

}  // namespace

CClavesIni CClavesIni::DelIdioma()
{
    CClavesIni c{
        {t::INI_TRANSICIONES, t::INI_PANTALLA, t::INI_POSICION, kNetManager, kNetSim, kIpServer, kNPortServer},
        {t::INI_NIVEL_RUV, t::INI_MENSAJESHABLADOS, t::INI_VOLUMENMENSAJES, t::INI_EMPLEADOSANIMADOS},
        {t::INI_MASTERSONIDO, t::INI_MASTERVOLUME, t::INI_MUSICA, t::INI_VOLUMEN_MUSICA, t::INI_SONIDO,
         t::INI_VOLUMEN_SONIDO, t::INI_DISPOSITIVOMIDI, t::INI_DISPOSITIVOSONIDO}};
    // A language without a text for a name writes the Spanish one: a line without a name could
    // only be placed by its order.
    auto conEspanol = [](const char** claves, const char* const* espanol, int num) {
        for (int i = 0; i < num; ++i)
            if (!claves[i] || !*claves[i])
                claves[i] = espanol[i];
    };
    conEspanol(c.manager, NombresManager().nombres.data(), kMRedManager);
    conEspanol(c.ruv, NombresRuv().nombres.data(), kNumRuv);
    conEspanol(c.sonido, NombresSonido().nombres.data(), kNumSonido);
    return c;
}

CAjustesRuv CAjustesRuv::DeOpciones(const COpciones& opciones)
{
    CAjustesRuv a;
    a.nNivelAvisos = opciones.m_nNivelAvisos;
    a.bMensajesHablados = opciones.GetOpcion(15) != 0;
    a.nVolumenMensajes = opciones.m_nVolumenVoz;
    a.bEmpleadosAnimados = opciones.GetOpcion(16) != 0;
    return a;
}

void CAjustesRuv::AplicarA(COpciones& opciones) const
{
    opciones.m_nNivelAvisos = nNivelAvisos;
    opciones.SetOpcion(15, bMensajesHablados ? 1 : 0);
    opciones.m_nVolumenVoz = static_cast<uint8_t>(nVolumenMensajes);
    opciones.SetOpcion(16, bEmpleadosAnimados ? 1 : 0);
}

bool LeerManagerIni(CAjustesManager& a, const CClavesIni& claves, const char* ruta, bool* entero)
{
    const bool leido = RecorrerFichero(ruta, claves.manager, CClavesIni::kNumManager, NombresManager(), [&](int i, const char* valor) {
        switch (i) {
        case kMTransiciones: return TomarInterruptor(valor, a.bTransiciones);
        case kMPantalla: return TomarInterruptor(valor, a.bPantallaCompleta);
        case kMPosicion: {
            const char* p = valor + 1;
            uint32_t x, y;
            if (!(LeerNumero(p, x) && *p == ',' && LeerNumero(++p, y) && x < 2000 && y < 2000))
                return false;
            a.nPosX = x;
            a.nPosY = y;
            return SoloBlancos(p);
        }
        case kMRedManager: return LeerProveedor(valor, a.nRedManager);
        case kMRedSim: return LeerProveedor(valor, a.nRedSimulador);
        case kMServidor: LeerServidor(valor, a.szServidor); return true;
        case kMPuerto: return LeerPuerto(valor, a.nPuertoServidor);
        }
        return true;
    }, entero);
    if (!leido) {
        a.bPantallaCompleta = true;
        a.bTransiciones = false;
    }
    return leido;
}

bool LeerRuvIni(CAjustesRuv& a, const CClavesIni& claves, uint64_t memoriaFisica, const char* ruta, bool* entero)
{
    const bool leido = RecorrerFichero(ruta, claves.ruv, CClavesIni::kNumRuv, NombresRuv(), [&](int i, const char* valor) {
        switch (i) {
        case kRNivel: return LeerEnRango(valor, 4, a.nNivelAvisos);
        case kRHablados: return TomarInterruptor(valor, a.bMensajesHablados);
        case kRVolumen: return LeerEnRango(valor, 100, a.nVolumenMensajes);
        case kRAnimados: return TomarInterruptor(valor, a.bEmpleadosAnimados);
        }
        return true;
    }, entero);
    if (!leido && memoriaFisica <= kMemoriaPequena)
        a.bEmpleadosAnimados = false;
    return leido;
}

bool LeerSonidoIni(CAjustesSonido& a, const CClavesIni& claves, uint32_t numDispositivos,
                   uint32_t numDispositivosMidi, const char* ruta, bool* entero)
{
    // A device index beyond this machine's devices is no damage: another machine had them.
    auto dispositivo = [&a](const char* valor, uint32_t numero, uint32_t& indice) {
        uint32_t n;
        bool limpio = false;
        if (!LeerValor(valor, n, &limpio))
            return false;
        if (n < numero) {
            a.bDispositivosCambiados |= n != indice;
            indice = n;
        }
        return limpio;
    };
    const bool leido = RecorrerFichero(ruta, claves.sonido, CClavesIni::kNumSonido, NombresSonido(), [&](int i, const char* valor) {
        uint32_t n;
        switch (i) {
        case kSMaster: return TomarInterruptor(valor, a.bSonidoActivo);
        case kSVolumenGlobal: return LeerEnRango(valor, 100, a.nVolumenGlobal);
        case kSMusica: return TomarInterruptor(valor, a.bMusica);
        case kSVolumenMusica: return LeerEnRango(valor, 100, a.nVolumenMusica);
        case kSCalidad: {
            bool limpio = false;
            if (!LeerValor(valor, n, &limpio))
                return false;
            a.nCalidad = n >= 2 ? 3 : n + 1;
            return limpio && n <= 2;
        }
        case kSVolumenSonido: return LeerEnRango(valor, 100, a.nVolumenSonido);
        case kSMidi: return dispositivo(valor, numDispositivosMidi, a.nDispositivoMidi);
        case kSDispositivo: return dispositivo(valor, numDispositivos, a.nDispositivoSonido);
        }
        return true;
    }, entero);
    if (!leido) {
        a.nCalidad = 3;
        a.nVolumenSonido = 60;
        a.bMusica = true;
        a.nVolumenMusica = 100;
    }
    return leido;
}

bool CarpetaEscribible(const char* carpeta)
{
    const std::string prueba = *carpeta ? std::string(carpeta) + "\\.klb-escritura" : std::string(".klb-escritura");
    CNXWriteBinaryFile f;
    if (!f.OpenEx(prueba.c_str(), CNXWriteBinaryFile::kModoBinario))
        return false;
    const bool cerrado = f.Close();
    DeleteFileA(prueba.c_str());
    return cerrado;
}

bool GrabarManagerIni(const CAjustesManager& a, const CClavesIni& claves, const char* ruta)
{
    std::string t;
    char servidor[sizeof a.szServidor];
    lstrcpyA(servidor, a.szServidor);
    Linea(t, claves.manager[kMTransiciones], ": %s\r\n", Interruptor(a.bTransiciones));
    Linea(t, claves.manager[kMPantalla], ": %s\r\n", Interruptor(a.bPantallaCompleta));
    Linea(t, claves.manager[kMPosicion], ": %u, %u\r\n", a.nPosX, a.nPosY);
    Linea(t, claves.manager[kMRedManager], ": %s\r\n", Proveedor(a.nRedManager));
    Linea(t, claves.manager[kMRedSim], ": %s\r\n", Proveedor(a.nRedSimulador));
    Linea(t, claves.manager[kMServidor], ": %s\r\n", servidor);
    Linea(t, claves.manager[kMPuerto], ": %d\r\n", static_cast<int>(a.nPuertoServidor));
    t += LineasRedConservadas(ruta);
    return GrabarFichero(ruta, t);
}

bool GrabarRuvIni(const CAjustesRuv& a, const CClavesIni& claves, const char* ruta)
{
    std::string t;
    Linea(t, claves.ruv[kRNivel], ": %u\r\n", a.nNivelAvisos);
    Linea(t, claves.ruv[kRHablados], ": %s\r\n", Interruptor(a.bMensajesHablados));
    Linea(t, claves.ruv[kRVolumen], ": %u\r\n", a.nVolumenMensajes);
    Linea(t, claves.ruv[kRAnimados], ": %s\r\n", Interruptor(a.bEmpleadosAnimados));
    return GrabarFichero(ruta, t);
}

bool GrabarSonidoIni(const CAjustesSonido& a, const CClavesIni& claves, const char* ruta)
{
    std::string t;
    Linea(t, claves.sonido[kSMaster], ": %s\r\n", Interruptor(a.bSonidoActivo));
    Linea(t, claves.sonido[kSVolumenGlobal], ": %u\r\n", a.nVolumenGlobal);
    Linea(t, claves.sonido[kSMusica], ": %s\r\n", Interruptor(a.bMusica && a.bSonidoActivo));
    Linea(t, claves.sonido[kSVolumenMusica], ": %u\r\n", a.nVolumenMusica);
    Linea(t, claves.sonido[kSCalidad], ": %u\r\n", a.nCalidad > 0 ? a.nCalidad - 1 : 0);
    Linea(t, claves.sonido[kSVolumenSonido], ": %u\r\n", a.nVolumenSonido);
    Linea(t, claves.sonido[kSMidi], ": %u\r\n", a.nDispositivoMidi);
    Linea(t, claves.sonido[kSDispositivo], ": %u\r\n", a.nDispositivoSonido);
    return GrabarFichero(ruta, t);
}

bool LeerMainOpt(COpciones& opciones, const char* ruta)
{
    CNXReadBinaryFile fichero;
    if (!fichero.OpenEx(ruta) || fichero.GetSize() != COpciones::kNumGlobales)
        return false;
    uint8_t leidos[COpciones::kNumGlobales];
    for (uint8_t& b : leidos)
        if (fichero.Read(b) != 1 || b > 1)
            return false;
    for (int i = 0; i < COpciones::kNumGlobales; ++i)
        opciones.SetOpcion(COpciones::kPrimeraGlobal + i, leidos[i]);
    if (opciones.GetOpcion(OPCION_MODO_ENTRENADOR))
        opciones.SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 0);
    return true;
}
