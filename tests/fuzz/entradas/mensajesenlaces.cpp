// Fuzz entry point of the online links' newer messages: the admission ticket a user connection
// shows the game server (its text and the connection's body), the match facts sent ahead of a
// match part, the networked match's message 49 (an entry of the leader's match record) with the
// shoot-out's message 48, the calendar of a team and the goals and incidents sent ahead of a match part. The first byte chooses the message. Each
// runs on the process's game context, set up once.
#include <cctype>
#include <cstring>
#include <string>

#include "comun.h"
#include "objetivos.h"

#include "core/partido.h"
#include "online/data/clasescompeticion.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "online/red/directorio.h"
#include "simulator/mensajesred.h"

namespace fuzzklb {

namespace {

enum ESeleccionEnlaces { kEnBillete, kEnConexion, kEnFicha, kEnSuceso, kEnTanda, kEnCalendario, kEnSucesosPartido, kNumEnlaces };

// A body taken is written again, read back by a fresh object and written the same.
template <class T>
void ComprobarReescrituraEnlace(T& objeto)
{
    const std::vector<uint8_t> una = Bytes([&](CFlujoMemoria& f) { objeto.EscribirDatos(f); });
    T otro;
    FUZZ_EXIGIR(LeerCuerpoExacto(otro, una.data(), una.size()));
    FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { otro.EscribirDatos(f); }) == una);
}

void BilleteFuzz(const std::string& texto)
{
    uint8_t billete[kBytesBillete];
    std::memset(billete, 0x5C, sizeof billete);
    if (!LeerHex16(texto, billete)) {
        // Nothing of a refused text is kept as a ticket.
        for (uint8_t b : billete)
            FUZZ_EXIGIR(b == 0);
        return;
    }
    // Thirty-two hexadecimal digits, which the ticket gives back.
    FUZZ_EXIGIR(texto.size() == 2 * kBytesBillete);
    std::string minusculas = texto;
    for (char& c : minusculas)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    FUZZ_EXIGIR(TextoHex16(billete) == minusculas);
}

}  // namespace

void ProbarMensajesEnlaces(const uint8_t* datos, size_t tamano)
{
    PrepararEntorno();
    switch (Elegir(datos, tamano, kNumEnlaces)) {
    case kEnBillete:
        BilleteFuzz(std::string(reinterpret_cast<const char*>(datos), tamano));
        break;
    case kEnConexion: {
        // The user connection carries the ticket's text: the name ends inside its field, the text
        // keeps the length its byte gave.
        CVTDAUserConnect c;
        if (!LeerCuerpoExacto(c, datos, tamano))
            break;
        FUZZ_EXIGIR(std::memchr(c.m_szNombre, 0, sizeof c.m_szNombre) != nullptr);
        FUZZ_EXIGIR(c.m_sTexto.size() <= 255);
        BilleteFuzz(c.m_sTexto);
        ComprobarReescrituraEnlace(c);
        break;
    }
    case kEnFicha: {
        CVTDAFichaPartido f;
        if (!LeerCuerpoExacto(f, datos, tamano))
            break;
        // The facts a match screen shows are in their ranges.
        FUZZ_EXIGIR(f.m_nAforo >= 0 && f.m_nAforo <= CVTDAFichaPartido::kMaxAforo);
        for (int32_t v : {f.m_nAsistencia, f.m_nAficionLocal, f.m_nAficionVisitante})
            FUZZ_EXIGIR(v >= 0 && v <= 100);
        for (int32_t v : {f.m_nNieve, f.m_nLluvia})
            FUZZ_EXIGIR(v == -1 || v == 0 || v == 100);
        FUZZ_EXIGIR(f.m_nTemperatura >= -60 && f.m_nTemperatura <= 60);
        FUZZ_EXIGIR(f.m_nTerreno >= 0 && f.m_nTerreno <= 4 && f.m_bNoche <= 1);
        ComprobarReescrituraEnlace(f);
        // On a record of the same clubs, the facts are those the message gave.
        CPartido p;
        p.m_nLocal = f.m_nLocal;
        p.m_nVisitante = f.m_nVisitante;
        f.PonerEn(p);
        CVTDAFichaPartido otra;
        otra.TomarDe(p);
        FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& s) { otra.EscribirDatos(s); }) ==
                    Bytes([&](CFlujoMemoria& s) { f.EscribirDatos(s); }));
        break;
    }
    case kEnSuceso: {
        red::SSucesoRed s;
        if (!red::LeerSuceso(datos, tamano, s))
            break;
        FUZZ_EXIGIR(s.nTipo >= red::SSucesoRed::kTarjeta && s.nTipo <= red::SSucesoRed::kGolTanda);
        FUZZ_EXIGIR(s.nLado <= 1 && s.nJugador != 0 && s.nMinuto >= 0 && s.nMinuto <= 1000);
        if (s.nTipo == red::SSucesoRed::kTarjeta)
            FUZZ_EXIGIR(s.nCodigo >= 3 && s.nCodigo <= 5);
        if (s.nTipo == red::SSucesoRed::kLesion)
            FUZZ_EXIGIR(s.nRanura >= 0 && s.nRanura < red::kMaxRanurasSuceso);
        // Packed again, the message reads the same.
        const std::vector<uint8_t> d = red::EmpaquetarSuceso(s);
        red::SSucesoRed otro;
        FUZZ_EXIGIR(red::LeerSuceso(d.data(), d.size(), otro));
        FUZZ_EXIGIR(red::EmpaquetarSuceso(otro) == d);
        break;
    }
    case kEnTanda: {
        red::STandaRed t;
        if (!red::LeerTanda(datos, tamano, t))
            break;
        FUZZ_EXIGIR(t.nIndice >= 0 && t.nIndice <= 10);
        for (int i = 0; i < 10; ++i)
            FUZZ_EXIGIR(t.a[i] <= 1);
        const std::vector<uint8_t> d = red::EmpaquetarTanda(t);
        red::STandaRed otra;
        FUZZ_EXIGIR(red::LeerTanda(d.data(), d.size(), otra));
        FUZZ_EXIGIR(red::EmpaquetarTanda(otra) == d);
        break;
    }
    case kEnCalendario: {
        CVTDACalendarioEquipo c;
        if (!LeerCuerpoExacto(c, datos, tamano))
            break;
        // Every day's texts end inside their fields.
        for (int i = 0; i < c.m_aEntradas.GetNum(); ++i) {
            const CPartidoCalendarioOnline& p = c.m_aEntradas[i];
            FUZZ_EXIGIR(std::memchr(p.m_szRonda, 0, sizeof p.m_szRonda) != nullptr);
            FUZZ_EXIGIR(std::memchr(p.m_szGrupo, 0, sizeof p.m_szGrupo) != nullptr);
        }
        ComprobarReescrituraEnlace(c);
        break;
    }
    case kEnSucesosPartido: {
        CVTDASucesosPartido m;
        if (!LeerCuerpoExacto(m, datos, tamano))
            break;
        // What the match screen lists is of a known kind and of one of the two clubs.
        FUZZ_EXIGIR(m.m_aGoles.size() <= CVTDASucesosPartido::kMaxGoles);
        FUZZ_EXIGIR(m.m_aIncidencias.size() <= CVTDASucesosPartido::kMaxIncidencias);
        for (const CEventoPartido& e : m.m_aGoles) {
            FUZZ_EXIGIR(e.m_nTipo >= CEventoPartido::kPrimeraParte && e.m_nTipo <= CEventoPartido::kPenalti);
            FUZZ_EXIGIR(e.m_nEquipo == m.m_nLocal || e.m_nEquipo == m.m_nVisitante);
        }
        for (const CIncidenciaPartido& i : m.m_aIncidencias)
            FUZZ_EXIGIR(i.m_nTipo >= 0 && i.m_nTipo <= 3 && (i.m_nEquipo == m.m_nLocal || i.m_nEquipo == m.m_nVisitante));
        ComprobarReescrituraEnlace(m);
        // On a record of the same clubs, the lists are those the message gave.
        CPartido p;
        p.m_nLocal = m.m_nLocal;
        p.m_nVisitante = m.m_nVisitante;
        m.PonerEn(p);
        CVTDASucesosPartido otra;
        otra.TomarDe(p);
        FUZZ_EXIGIR(Bytes([&](CFlujoMemoria& f) { otra.EscribirDatos(f); }) ==
                    Bytes([&](CFlujoMemoria& f) { m.EscribirDatos(f); }));
        break;
    }
    default: break;
    }
}

void SemillasMensajesEnlaces(CSemillas& semillas)
{
    PrepararEntorno();
    auto con = [&](int selector, const std::vector<uint8_t>& bytes) {
        std::vector<uint8_t> r(1, static_cast<uint8_t>(selector));
        r.insert(r.end(), bytes.begin(), bytes.end());
        semillas.push_back(std::move(r));
    };
    uint8_t billete[kBytesBillete];
    for (int i = 0; i < kBytesBillete; ++i)
        billete[i] = static_cast<uint8_t>(17 * i + 3);
    const std::string texto = TextoHex16(billete);
    con(kEnBillete, std::vector<uint8_t>(texto.begin(), texto.end()));
    CVTDAUserConnect c;
    std::strcpy(c.m_szNombre, "ana");
    c.m_sTexto = texto;
    c.m_nValor = 7;
    con(kEnConexion, Bytes([&](CFlujoMemoria& f) { c.EscribirDatos(f); }));
    CVTDAFichaPartido ficha;
    ficha.m_nLocal = 3;
    ficha.m_nVisitante = 4;
    ficha.m_nAforo = 45000;
    ficha.m_nAsistencia = 80;
    ficha.m_nAficionLocal = 70;
    ficha.m_nAficionVisitante = 30;
    ficha.m_nLluvia = 100;
    ficha.m_nTemperatura = 12;
    ficha.m_nTerreno = 2;
    ficha.m_bNoche = 1;
    con(kEnFicha, Bytes([&](CFlujoMemoria& f) { ficha.EscribirDatos(f); }));
    red::SSucesoRed s;
    s.nTipo = red::SSucesoRed::kTarjeta;
    s.nLado = 1;
    s.nJugador = 321;
    s.nRanura = 5;
    s.nMinuto = 67;
    s.nCodigo = 4;
    con(kEnSuceso, red::EmpaquetarSuceso(s));
    s.nTipo = red::SSucesoRed::kLesion;
    s.nCodigo = 0;
    con(kEnSuceso, red::EmpaquetarSuceso(s));
    red::STandaRed t;
    for (int i = 0; i < 10; ++i)
        t.a[i] = static_cast<uint8_t>(i % 2);
    t.nIndice = 6;
    con(kEnTanda, red::EmpaquetarTanda(t));
    CVTDACalendarioEquipo cal;
    cal.SetClave(3);
    CPartidoCalendarioOnline dia;
    dia.m_nLocal = 3;
    dia.m_nVisitante = 4;
    dia.m_nCompeticion = 1000;
    std::strcpy(dia.m_szRonda, "Jornada 1");
    dia.m_Fecha = CNXDate(27, 8, 2000);
    dia.m_bJugado = 1;
    dia.m_nGolesLocal = 2;
    cal.m_aEntradas.Anadir(dia);
    con(kEnCalendario, Bytes([&](CFlujoMemoria& f) { cal.EscribirDatos(f); }));
    CVTDASucesosPartido sucesos;
    sucesos.m_nLocal = 3;
    sucesos.m_nVisitante = 4;
    sucesos.m_aGoles.push_back({301, 3, 401, CEventoPartido::kPrimeraParte, 12, 0});
    sucesos.m_aGoles.push_back({402, 4, 0, CEventoPartido::kSegundaParte, 70, 1});
    sucesos.m_aIncidencias.push_back({CIncidenciaPartido::kTarjeta, 33, 4, 405});
    con(kEnSucesosPartido, Bytes([&](CFlujoMemoria& f) { sucesos.EscribirDatos(f); }));
}

}  // namespace fuzzklb
