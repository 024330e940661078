// Fuzz entry points of the online readers: the TCP provider's frames, the directory's answers, the stand-in directory's requests, the channel's messages, data groups and the database state record.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <thread>
#include <utility>

#include "comun.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "objetivos.h"
#include "core/flujomemoria.h"
#include "online/bd/grupos.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "online/data/eventoonline.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "online/red/directorio.h"
#include "online/red/enlacetls.h"
#include "online/red/nettcp.h"
#include "tests/comun/clubes_dos_ligas.h"
#include "tests/online/red_memoria.h"
#include "tools/directorio/directorio.h"

namespace fuzzklb {

namespace {

std::vector<uint8_t> TramaDatosFuzzRed(uint32_t id, std::vector<uint8_t> carga)
{
    std::vector<uint8_t> t = {4, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        t[1 + i] = static_cast<uint8_t>(carga.size() >> (8 * i));
        t[5 + i] = static_cast<uint8_t>(id >> (8 * i));
    }
    t.insert(t.end(), carga.begin(), carga.end());
    return t;
}

std::vector<uint8_t> PeticionFuzzRed(uint8_t tipo)
{
    std::vector<uint8_t> t(kTamTramaPeticion, 0);
    t[1] = tipo;
    std::memcpy(&t[2], kCadenaControlTCP, 32);
    std::memcpy(&t[34], "Jugador", 7);
    return t;
}

// The input's two parts, split at `corte`: `parte`(bytes, count) for each in turn while it answers
// true.
template <class Parte>
void EnDosPartesFuzzRed(const uint8_t* datos, size_t tamano, size_t corte, Parte&& parte)
{
    if (parte(datos, corte))
        parte(datos + corte, tamano - corte);
}

std::vector<FabricaVTDA> FabricasSesionFuzzRed()
{
    return {FabricaDe<CVTDAPing>(), FabricaDe<CVTDAAuth>(), FabricaDe<CVTDAClientDataChanged>(),
            FabricaDe<CVTDAServerData>(), FabricaDe<CVTDAUserConnect>(), FabricaDe<CVTDAChatUsers>(),
            FabricaDe<CVTDAChatMsg>(), FabricaDe<CVTDATimeRemaining>(), FabricaDe<CVTDAEntrarEnTemporada>(),
            FabricaDe<CVTDASeleccionEquipoInfo>(), FabricaDe<CVTDASelectEquipo>(), FabricaDe<CVTDABorrarJugador>(),
            FabricaDe<CVTDACambiarNombreJugador>(), FabricaDe<CVTDACampeonCompeticion>(),
            FabricaDe<CVTDAPremiosManager>(), FabricaDe<CVTDASorteoCompeticion>(), FabricaDe<CVTDADespedirJugador>(),
            FabricaDe<CVTDAElegirNuevoEquipo>(), FabricaDe<CVTDADateReady>(), FabricaDe<CVTDAJugarPartePartido>(),
            FabricaDe<CVTDAPremiosGoleadores>(), FabricaDe<CVTDAPremiosPorteros>(), FabricaDe<CVTDAPremiosJugador>(),
            FabricaDe<CVTDAPantFinalComp>(), FabricaDe<CVTDAPantClasifGlobal>(), FabricaDe<CVTDAPantInicioComp>(),
            FabricaDe<CVTDAPantInicioLiga>(), FabricaDe<CVTDAFichaPartido>()};
}

}  // namespace

// The first byte chooses the side; the rest arrives in two parts split at the
// second byte's share of it, so that frames cut anywhere are tried too.
void ProbarTramasRed(const uint8_t* datos, size_t tamano)
{
    const int lado = Elegir(datos, tamano, 2);
    const size_t corte = CorteEnDosPartes(datos, tamano);
    CNetTCPSockets red;
    if (lado == 0) {
        red.PonerRelevo(true);
        red.CrearSesionSinEnlace("Sesion");
        CNetTCPSockets::SConexion& otra = red.AnadirConexionSinSocket();
        otra.m_nEstado = 2;
        otra.m_nId = 5;
        CNetTCPSockets::SConexion& c = red.AnadirConexionSinSocket();
        EnDosPartesFuzzRed(datos, tamano, corte, [&](const uint8_t* p, size_t n) {
            c.m_aEntrada.insert(c.m_aEntrada.end(), p, p + n);
            red.ConsumirEntradaHost(c);
            // What stays is less than one whole frame; a dropped peer keeps nothing.
            STramaTCP t;
            FUZZ_EXIGIR(c.m_nInicioEntrada <= c.m_aEntrada.size());
            FUZZ_EXIGIR(AnalizarTramaTCP(c.m_aEntrada.data() + c.m_nInicioEntrada,
                                         c.m_aEntrada.size() - c.m_nInicioEntrada, t) == 0);
            FUZZ_EXIGIR(!c.m_bSoltar || c.m_aEntrada.empty());
            FUZZ_EXIGIR(c.m_nEstado == 0 || c.m_nEstado == 2);
            FUZZ_EXIGIR(c.m_nEstado == 0 || (c.m_nId >= 2 && c.m_szNombre[255] == 0));
            return !c.m_bSoltar;
        });
        size_t enColas = 0;
        for (const auto& e : otra.m_aSalida)
            enColas += e.m_aTrama.size();
        FUZZ_EXIGIR(enColas <= tamano + 9 * (tamano / 9 + 1));
    } else {
        EnDosPartesFuzzRed(datos, tamano, corte, [&](const uint8_t* p, size_t n) {
            red.EntradaCliente().insert(red.EntradaCliente().end(), p, p + n);
            red.ConsumirEntradaCliente();
            STramaTCP t;
            FUZZ_EXIGIR(AnalizarTramaTCP(red.EntradaCliente().data(), red.EntradaCliente().size(), t) == 0);
            return true;
        });
    }
    FUZZ_EXIGIR(red.NumRecibidos() <= tamano / 2 + 2);
}

void SemillasTramasRed(CSemillas& semillas)
{
    auto con = [](uint8_t lado, uint8_t corte, std::vector<uint8_t> cuerpo) {
        cuerpo.insert(cuerpo.begin(), {lado, corte});
        return cuerpo;
    };
    std::vector<uint8_t> union0 = PeticionFuzzRed(0);
    const std::vector<uint8_t> datos1 = TramaDatosFuzzRed(1, {1, 2, 3});
    const std::vector<uint8_t> datos5 = TramaDatosFuzzRed(5, {9});
    std::vector<uint8_t> sesion = union0;
    sesion.insert(sesion.end(), datos1.begin(), datos1.end());
    sesion.insert(sesion.end(), datos5.begin(), datos5.end());
    sesion.insert(sesion.end(), {3, 0, 0, 0, 0, 1, 0});
    semillas.push_back(con(0, 200, sesion));
    semillas.push_back(con(0, 10, PeticionFuzzRed(1)));
    std::vector<uint8_t> respuesta(kTamTramaRespuesta, 0);
    respuesta[0] = kTramaRespuesta;
    std::memcpy(&respuesta[1], "Sesion", 6);
    const std::vector<uint8_t> id = TramaDatosFuzzRed(2, {});
    const std::vector<uint8_t> aMi = TramaDatosFuzzRed(2, {7, 7});
    respuesta.insert(respuesta.end(), id.begin(), id.end());
    respuesta.insert(respuesta.end(), aMi.begin(), aMi.end());
    respuesta.insert(respuesta.end(), {3, 1, 0, 0, 0});
    semillas.push_back(con(1, 128, respuesta));
}


// The directory client's answers (the first byte chooses the role).
void ProbarRespuestasDirectorio(const uint8_t* datos, size_t tamano)
{
    const int rol = 1 + Elegir(datos, tamano, 2);
    CClienteServidorIPs c;
    c.PrepararSinEnlace(rol);
    std::vector<uint8_t> entrada(datos, datos + tamano);
    const bool ok = c.ConsumirRespuestas(entrada);
    FUZZ_EXIGIR(ok || entrada.empty());
    if (ok && !entrada.empty())
        FUZZ_EXIGIR(TamanoRespuestaDirectorio(entrada[0]) > static_cast<int>(entrada.size()));
    FUZZ_EXIGIR(c.NumEntradasLista() <= static_cast<size_t>(kMaxEntradasLista));
    std::vector<SServidorPartida> lista;
    if (c.CopiarListaServidores(lista)) {
        FUZZ_EXIGIR(lista.size() <= c.NumEntradasLista() * kMaxPartidasEntrada);
        for (const SServidorPartida& s : lista) {
            // A text that fills its whole field is kept, with the terminator after it.
            FUZZ_EXIGIR(std::strlen(s.m_szHost) <= 18 && std::strlen(s.m_szNombre) <= 66);
            FUZZ_EXIGIR(s.m_nPuerto <= 0xFFFF);
        }
    }
    FUZZ_EXIGIR(std::strlen(c.GetTexto17()) < 130);
}

void SemillasRespuestasDirectorio(CSemillas& semillas)
{
    std::vector<uint8_t> rol2 = {1, 9, 1, 7, 127, 0, 0, 1, 0x61, 0x1E, 16, 1, 14, 0};
    std::vector<uint8_t> entrada(641, 0);
    entrada[0] = 12;
    entrada[5] = 1;
    entrada[9] = 1;
    std::memcpy(&entrada[11], "127.0.0.1", 9);
    entrada[29] = 0x61;
    std::memcpy(&entrada[31], "00112233-4455-6677-8899-AABBCCDDEEFF", 36);
    std::memcpy(&entrada[71], "Partida", 7);
    rol2.insert(rol2.end(), entrada.begin(), entrada.end());
    semillas.push_back(rol2);
    std::vector<uint8_t> rol1 = {0, 1, 0, 3, 1};
    std::vector<uint8_t> presencia(133, 5);
    presencia[0] = 10;
    rol1.insert(rol1.end(), presencia.begin(), presencia.end());
    std::vector<uint8_t> texto(131, 'x');
    texto[0] = 19;
    texto[1] = 1;
    rol1.insert(rol1.end(), texto.begin(), texto.end());
    rol1.insert(rol1.end(), {20, 1});
    semillas.push_back(rol1);
}

// The stand-in directory's requests on one link.
void ProbarPeticionesDirectorio(const uint8_t* datos, size_t tamano)
{
    static CDirectorioLocal* directorio = [] {
        SAjustesDirectorio a;
        a.m_sCuentas = CarpetaEntorno() + "/cuentas_directorio.txt";
        a.m_bHashRapido = true;
        a.m_aPartidas.push_back({"127.0.0.1", 7777, "00112233445566778899AABBCCDDEEFF", "Partida"});
        return new CDirectorioLocal(a);
    }();
    CDirectorioLocal::SEnlace e;
    e.m_aEntrada.assign(datos, datos + tamano);
    // One password hash per poll: the polls go on while they take something.
    for (size_t antes = e.m_aEntrada.size() + 1; !e.m_bSoltar && e.m_aEntrada.size() < antes;) {
        antes = e.m_aEntrada.size();
        directorio->ConsumirPeticiones(e);
    }
    FUZZ_EXIGIR(!e.m_bSoltar || e.m_aEntrada.empty());
    // What is left is less than a request, a login held back after its account's failures here, or
    // requests behind answers the link has not taken (no socket takes them here).
    if (!e.m_bSoltar && !e.m_aEntrada.empty())
        FUZZ_EXIGIR(TamanoPeticionDirectorio(e.m_aEntrada[0]) > static_cast<int>(e.m_aEntrada.size()) ||
                    e.m_aEntrada[0] == kDirLogin ||
                    static_cast<size_t>(e.m_Socket.Pendientes()) > CDirectorioLocal::kMaxPorEnviarEnlace);
    FUZZ_EXIGIR(e.m_sCuenta.size() <= 39);
}

void SemillasPeticionesDirectorio(CSemillas& semillas)
{
    std::vector<uint8_t> s = {7, 0, 0, 0, 0, 0, 0, 11, 11, 2, 2};
    std::vector<uint8_t> registro(601, 0);
    registro[0] = 13;
    std::memcpy(&registro[1], "semilla", 7);
    std::memcpy(&registro[472], "clave", 5);
    s.insert(s.end(), registro.begin(), registro.end());
    std::vector<uint8_t> login(102, 0);
    login[0] = 8;
    std::memcpy(&login[1], "semilla", 7);
    std::memcpy(&login[41], "clave", 5);
    s.insert(s.end(), login.begin(), login.end());
    std::vector<uint8_t> cambio(130, 0);
    cambio[0] = 15;
    cambio[1] = 'n';
    s.insert(s.end(), cambio.begin(), cambio.end());
    std::vector<uint8_t> consulta(130, 0);
    consulta[0] = 17;
    std::memcpy(&consulta[1], "semilla", 7);
    s.insert(s.end(), consulta.begin(), consulta.end());
    semillas.push_back(s);
}


// One message through the channel, every session class registered: a message
// read whole is written back and read again alike; a bad one costs its sender the link.
void ProbarMensajesCanal(const uint8_t* datos, size_t tamano)
{
    const int lado = Elegir(datos, tamano, 2);
    pruebared::CRedMemoria red;
    red.m_bHost = lado == 0;
    CCanalMensajes canal(&red);
    for (FabricaVTDA f : FabricasSesionFuzzRed())
        canal.RegistrarClase(f);
    red.Llega(5, std::vector<uint8_t>(datos, datos + tamano));
    uint32_t de = 0;
    struct SBorrarFuzzRed {
        void operator()(CVTDABase* x) const { x->Destruir(); }
    };
    std::unique_ptr<CVTDABase, SBorrarFuzzRed> m(canal.Recibir(de, 0, nullptr, 0));
    FUZZ_EXIGIR(red.m_aEntrantes.empty());
    if (!m)
        return;
    FUZZ_EXIGIR(de == 5 && red.m_aExpulsados.empty() && !red.m_bSesionCerrada);
    // Written as the server writes and read as a client reads (the server's
    // data travels only that way).
    pruebared::CRedMemoria redServidor, redCliente;
    redCliente.m_bHost = false;
    CCanalMensajes canalServidor(&redServidor), canalCliente(&redCliente);
    CFlujoMemoria f;
    m->m_pCanal = &canalServidor;
    FUZZ_EXIGIR(m->EscribirDatos(f));
    std::unique_ptr<CVTDABase, SBorrarFuzzRed> otro(m->GetFabrica()(false));
    otro->m_pCanal = &canalCliente;
    CLectorExacto lector(f.Bytes().data(), f.Bytes().size());
    FUZZ_EXIGIR(otro->LeerDatos(lector.Flujo()) && !lector.Flujo().HasError());
    CFlujoMemoria g;
    otro->m_pCanal = &canalServidor;
    FUZZ_EXIGIR(otro->EscribirDatos(g));
    FUZZ_EXIGIR(g.Bytes() == f.Bytes());
}

void SemillasMensajesCanal(CSemillas& semillas)
{
    pruebared::CRedMemoria red;
    CCanalMensajes canal(&red);
    CVTDAChatMsg chat;
    std::strcpy(chat.m_szTexto, "hola");
    CVTDASorteoCompeticion sorteo;
    sorteo.m_aPartidos = {{1, 2, 1}};
    sorteo.m_aIdsEquipos = {1, 2};
    CVTDAPremiosManager premios;
    premios.m_Premios.m_aEntradas = {{1, {{2, {{3, {{4, 5}}}}}}}};
    CVTDAServerData datos;
    datos.m_Opciones.m_sNombre = "Liga";
    CVTDAUserConnect conexion;
    conexion.m_sTexto = "x";
    CVTDAChatUsers usuarios;
    usuarios.m_aLineas.resize(2);
    CVTDASeleccionEquipoInfo seleccion;
    seleccion.m_aCompeticiones.push_back({1, 22, {{{3, true}}}});
    CVTDAJugarPartePartido parte;
    parte.m_Partido.m_nLocal = 4;
    parte.m_Partido.m_nVisitante = 5;
    const uint32_t a = 2;
    for (CVTDABase* m : std::initializer_list<CVTDABase*>{&chat, &sorteo, &premios, &datos, &conexion, &usuarios, &seleccion, &parte})
        canal.Enviar(m, &a);
    for (const auto& e : red.m_aEnviados) {
        std::vector<uint8_t> s = {1};  // a client reads the server's data
        s.insert(s.end(), e.m_aBytes.begin(), e.m_aBytes.end());
        semillas.push_back(s);
    }
}


namespace {

// The game's data classes but the whole online game: a group item of that class would make a new
// game from the database for each input that names it (the first index of the table, the one
// any zero byte names), tens of milliseconds where the group's framing needs microseconds; the
// whole game's body has its own target.
void RegistrarClasesMotorFuzzRed(CVTDADB& bd)
{
    int n = 0;
    const SClaseTablaVTDA* tabla = TablaClasesDatosVTDA(n);
    for (int i = 0; i < n; ++i)
        if (tabla[i].m_pFabrica != FabricaDe<CVTDAPartida>())
            bd.RegistrarClase(tabla[i].m_pFabrica, tabla[i].m_bSoloLectura);
    const SDependenciaVTDA* deps = DependenciasDatosVTDA(n);
    for (int i = 0; i < n; ++i)
        bd.AnadirDependencia(deps[i].m_pA, deps[i].m_pB, deps[i].m_bAmbas);
}

// The two engines the database readers are tried on: a client with an
// outstanding request 7 and a server whose user 2 holds every class for writing.
struct SMotoresFuzzRed {
    pruebared::CRedMemoria redCliente, redServidor;
    CCanalMensajes canalCliente{&redCliente}, canalServidor{&redServidor};
    CVTDADB cliente, servidor;
    SMotoresFuzzRed()
    {
        redCliente.m_bHost = false;
        cliente.m_bCliente = 1;
        servidor.m_bServidor = 1;
        cliente.Inicializar(&canalCliente, 0);
        servidor.Inicializar(&canalServidor, 0);
        RegistrarClasesMotorFuzzRed(cliente);
        RegistrarClasesMotorFuzzRed(servidor);
        cliente.m_aPeticionesPendientes = {7};
        servidor.AnadirUsuario(2);
        for (size_t i = 0; i < servidor.NumClases(); ++i)
            servidor.MarcarEscritura(servidor.Clase(i).m_pClase, 0, 2);
    }
};

SMotoresFuzzRed& MotoresFuzzRed()
{
    static SMotoresFuzzRed* m = new SMotoresFuzzRed();
    return *m;
}

}  // namespace

// Data-group requests and groups, on the client and on the server (the first byte chooses).
void ProbarGruposDatos(const uint8_t* datos, size_t tamano)
{
    SMotoresFuzzRed& m = MotoresFuzzRed();
    const int caso = Elegir(datos, tamano, 3);
    CLectorExacto lector(datos, tamano);
    std::unique_ptr<CGrupoDatosBase> g;
    if (caso == 0)
        g = std::make_unique<CVTDADataGroupReq>();
    else
        g = std::make_unique<CVTDADataGroup>();
    const bool enCliente = caso == 1;
    g->m_pCanal = enCliente ? &m.canalCliente : &m.canalServidor;
    g->m_pBD = enCliente ? &m.cliente : &m.servidor;
    g->m_nIdPeer = enCliente ? 1 : 2;
    const bool ok = g->LeerDatos(lector.Flujo());
    FUZZ_EXIGIR(lector.Flujo().GetPosition() <= lector.Tamano());
    FUZZ_EXIGIR(g->m_aItems.size() <= tamano / 6 + 1);
    if (ok) {
        FUZZ_EXIGIR(!lector.Flujo().HasError());
        for (const CClaveGrupo& it : g->m_aItems)
            FUZZ_EXIGIR(it.m_pClase != nullptr);
    }
}

void SemillasGruposDatos(CSemillas& semillas)
{
    SMotoresFuzzRed& m = MotoresFuzzRed();
    CVTDADataGroupReq p;
    p.m_pCanal = &m.canalCliente;
    p.m_pBD = &m.cliente;
    p.AnadirItem(FabricaDe<CVTDAEquipo>(), 5, true);
    // An unkeyed list beside the keyed team: the competitions' list would be every league's
    // fixtures in each input, which the group's framing does not need.
    p.AnadirItem(FabricaDe<CVTDAListaVentas>(), 0, false);
    p.m_nPeticion = 7;
    CFlujoMemoria f;
    p.EscribirDatos(f);
    std::vector<uint8_t> s = {0};
    s.insert(s.end(), f.Bytes().begin(), f.Bytes().end());
    semillas.push_back(s);
    CVTDADataGroup g;
    g.m_pCanal = &m.canalServidor;
    g.m_pBD = &m.servidor;
    g.m_aItems = p.m_aItems;
    g.m_nPeticion = 7;
    CFlujoMemoria h;
    g.EscribirDatos(h);
    for (uint8_t lado : {1, 2}) {
        std::vector<uint8_t> t = {lado};
        t.insert(t.end(), h.Bytes().begin(), h.Bytes().end());
        semillas.push_back(t);
    }
}

// The database state record as a client reads it.
void ProbarEstadoBD(const uint8_t* datos, size_t tamano)
{
    SMotoresFuzzRed& m = MotoresFuzzRed();
    CLectorExacto lector(datos, tamano);
    CVTDADB recibido;
    recibido.m_pCanal = &m.canalCliente;
    recibido.m_pBD = &m.cliente;
    const bool ok = recibido.LeerEstado(lector.Flujo());
    FUZZ_EXIGIR(lector.Flujo().GetPosition() <= lector.Tamano());
    if (!ok) {
        FUZZ_EXIGIR(recibido.Usuarios().empty());
        return;
    }
    FUZZ_EXIGIR(recibido.Usuarios().size() <= 1);
    size_t bloqueos = 0;
    for (const CUsuarioBD& u : recibido.Usuarios()) {
        FUZZ_EXIGIR(u.m_aClases.size() == m.cliente.NumClases());
        for (const CEntradaClase& e : u.m_aClases)
            bloqueos += e.m_aBloqueos.size();
    }
    FUZZ_EXIGIR(bloqueos * 3 <= tamano);
}

void SemillasEstadoBD(CSemillas& semillas)
{
    SMotoresFuzzRed& m = MotoresFuzzRed();
    CVTDADB& s = m.servidor;
    s.MarcarLectura(FabricaDe<CVTDAJugador>(), 70000, 2);
    s.m_nIdPeer = 2;
    CFlujoMemoria f;
    s.EscribirEstado(f);
    semillas.push_back(f.Bytes());
    semillas.push_back({1, 0, 0, 0, 0});
}



namespace {

// A round's input made of messages as the channel sends them to `destino`, one record each: a byte
// (its low bit: on the server the sender, player 2 or 3; on a client a round after it), the 16-bit
// length, the message.
class CRegistrosRondaFuzzRed {
public:
    explicit CRegistrosRondaFuzzRed(uint32_t destino) : m_nDestino(destino) {}
    std::vector<uint8_t> operator()(std::initializer_list<std::pair<uint8_t, CVTDABase*>> registros)
    {
        std::vector<uint8_t> s;
        for (const auto& [primero, mensaje] : registros) {
            m_Red.m_aEnviados.clear();
            m_Canal.Enviar(mensaje, &m_nDestino);
            const std::vector<uint8_t> m = m_Red.m_aEnviados.empty() ? std::vector<uint8_t>{} : m_Red.m_aEnviados.back().m_aBytes;
            s.push_back(primero);
            s.push_back(static_cast<uint8_t>(m.size()));
            s.push_back(static_cast<uint8_t>(m.size() >> 8));
            s.insert(s.end(), m.begin(), m.end());
        }
        return s;
    }

private:
    pruebared::CRedMemoria m_Red;
    CCanalMensajes m_Canal{&m_Red};
    const uint32_t m_nDestino;
};

// A message about club `equipo` with `texto` in its text field `campo` (a manager's or a new name, a
// chat line).
template <class M>
M MensajeEquipoFuzzRed(uint16_t equipo, char (M::*campo)[256], const char* texto)
{
    M m;
    m.m_nEquipo = equipo;
    std::strcpy(m.*campo, texto);
    return m;
}

// Walks a round's input (at most 64 records, the last cut where the input ends): `paso`(record's
// index, its first byte's low bit, its message in a data frame to `destino`) for each.
template <class Paso>
void RegistrosRondaFuzzRed(const uint8_t* datos, size_t tamano, uint32_t destino, Paso&& paso)
{
    size_t p = 0;
    for (int registro = 0; p + 3 <= tamano && registro < 64; ++registro) {
        const bool bit = datos[p] & 1;
        const size_t n = datos[p + 1] | (static_cast<size_t>(datos[p + 2]) << 8);
        p += 3;
        const size_t m = std::min(n, tamano - p);
        paso(registro, bit, TramaDatosFuzzRed(destino, {datos + p, datos + p + m}));
        p += m;
    }
}

// The end of a round: two more steps of the session, and no line of its log longer than 255.
void FinRondaFuzzRed(CPartidaOnline& partida)
{
    partida.PasoSesion();
    partida.PasoSesion();
    for (const std::string& l : partida.LineasLog())
        FUZZ_EXIGIR(l.size() <= 255);
}

}  // namespace

namespace {

void RondaServidorFuzz(const uint8_t* datos, size_t tamano);

// Runs a trial on a thread of the target's own, made once, whose game context (one a thread) is
// made for the input and destroyed after it, so that the shared sample world the other targets
// read stays as it is and no input sees what an earlier one left (and what an input allocates
// it frees, which the fuzzer's leak check counts); a failure comes back here.
void EnHiloConJuegoFuzz(void (*prueba)(const uint8_t*, size_t), const uint8_t* datos, size_t tamano)
{
    // The thread's own context is dropped at once: each input makes its own.
    static CHiloJuegoFuzz hilo(
        [] {
            DestruirContextoJuego();
            return true;
        },
        [] {});
    hilo.Ejecutar([&] {
        CrearContextoJuego();
        struct SFinFuzzRed {
            ~SFinFuzzRed()
            {
                DestruirContextoJuego();
                // The TLS library's state of this thread (its error queue), which a thread of each
                // input's gave back when it ended.
                OPENSSL_thread_stop();
            }
        } fin;
        prueba(datos, tamano);
    });
}

}  // namespace

// The server's round over messages from two admitted players: every request class is served, none
// breaks the user table's rules. The round needs a game of its own, on a thread of its own.
void ProbarRondaServidor(const uint8_t* datos, size_t tamano)
{
    EnHiloConJuegoFuzz(RondaServidorFuzz, datos, tamano);
}

namespace {

// A loopback port free when the process starts, asked of the system once: the provider listens on a
// named port only (0 is refused), and every input's server listens on this one after the last closed.
uint32_t PuertoLibreFuzzRed()
{
    static const uint32_t puerto = [] {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (s < 0)
            return 0u;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t largo = sizeof a;
        uint32_t p = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) == 0)
            p = ntohs(a.sin_port);
        ::close(s);
        return p;
    }();
    return puerto;
}

void RondaServidorFuzz(const uint8_t* datos, size_t tamano)
{
    AnadirClubesDosLigas(8);
    SRelojQuieto reloj;
    CPartidaOnline servidor;
    servidor.PonerReloj(reloj.Reloj());
    // The server's key and certificate, made once: making them was most of an input's time, and
    // no input reaches them (the links here carry no TLS).
    static const std::shared_ptr<CContextoTLS> tls = [] {
        std::string error;
        return CContextoTLS::Servidor("", error);
    }();
    FUZZ_EXIGIR(tls != nullptr);
    servidor.PonerTLSServidor(tls);
    COpcionesServidor o;
    o.m_sNombre = "Liga";
    // The round is what this target is for: a server that does not start is a failure, not an
    // input to pass over.
    FUZZ_EXIGIR(servidor.IniciarServidor("127.0.0.1", PuertoLibreFuzzRed(), o));
    CNetTCPSockets::SConexion* conexiones[2] = {};
    for (uint32_t i = 0; i < 2; ++i) {
        CNetTCPSockets::SConexion& c = servidor.Red()->AnadirConexionSinSocket();
        c.m_nEstado = 2;
        c.m_bAdmitido = true;
        c.m_nId = 2 + i;
        conexiones[i] = &c;
        CAdmisionUsuario a;
        std::strcpy(a.m_szUsuario, i == 0 ? "ana" : "bea");
        a.m_nId = 2 + i;
        servidor.AnadirAdmitido(a);
    }
    RegistrosRondaFuzzRed(datos, tamano, CNetTCPSockets::kIdServidor, [&](int registro, bool de, const std::vector<uint8_t>& t) {
        // A dropped connection is gone from the provider's list: only live ones are fed.
        if (!servidor.Red()->IdEnUso(2 + de))
            return;
        conexiones[de]->m_aEntrada.insert(conexiones[de]->m_aEntrada.end(), t.begin(), t.end());
        servidor.Red()->ConsumirEntradaHost(*conexiones[de]);
        if (registro % 4 == 3)
            servidor.PasoSesion();
    });
    FinRondaFuzzRed(servidor);
    const auto& usuarios = servidor.Usuarios();
    for (size_t i = 0; i < usuarios.size(); ++i) {
        FUZZ_EXIGIR(CContextoJuego::m_pListaEquipos->ExisteEquipo(usuarios[i].m_nEquipo));
        FUZZ_EXIGIR(usuarios[i].m_szManager[0] != 0 && usuarios[i].m_szManager[255] == 0);
        FUZZ_EXIGIR(servidor.EquiposDe(usuarios[i].m_nPropietario) <= CPartidaOnline::kMaxEquiposCliente ||
                    usuarios[i].m_nPropietario == CNetTCPSockets::kIdServidor);
        for (size_t j = 0; j < i; ++j) {
            FUZZ_EXIGIR(usuarios[i].m_nEquipo != usuarios[j].m_nEquipo);
            FUZZ_EXIGIR(std::strcmp(usuarios[i].m_szManager, usuarios[j].m_szManager) != 0);
        }
    }
    // Every human manager runs a team of the table, entered by its owner.
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    for (int i = 0; i < managers.GetNum(); ++i)
        FUZZ_EXIGIR(std::any_of(usuarios.begin(), usuarios.end(), [&](const CUsuarioPartida& u) {
            return u.m_nEquipo == managers[i].m_nEquipo && u.m_bEnTemporada;
        }));
}

}  // namespace

void SemillasRondaServidor(CSemillas& semillas)
{
    CRegistrosRondaFuzzRed registros(1);  // to the server
    CVTDASelectEquipo elegir = MensajeEquipoFuzzRed(3, &CVTDASelectEquipo::m_szManager, "Ana");
    CVTDASelectEquipo elegirB = MensajeEquipoFuzzRed(5, &CVTDASelectEquipo::m_szManager, "Bea");
    CVTDACambiarNombreJugador cambio = MensajeEquipoFuzzRed(3, &CVTDACambiarNombreJugador::m_szNombre, "Ana Segunda");
    CVTDABorrarJugador borrar;
    borrar.m_nEquipo = 5;
    CVTDAEntrarEnTemporada entrar;
    CVTDAChatMsg chat = MensajeEquipoFuzzRed(3, &CVTDAChatMsg::m_szTexto, "hola");
    CVTDAServerData pedirDatos;
    CVTDASeleccionEquipoInfo info;
    info.m_bPeticion = true;
    CVTDAUserConnect conexion;
    std::strcpy(conexion.m_szNombre, "ana");
    CVTDAAuth auth;
    semillas.push_back(
        registros({{0, &elegir}, {1, &elegirB}, {0, &cambio}, {0, &chat}, {1, &borrar}, {0, &entrar}, {0, &entrar}}));
    semillas.push_back(registros({{1, &pedirDatos}, {1, &info}, {0, &conexion}, {1, &auth}}));
}

namespace {

void RondaClienteFuzz(const uint8_t* datos, size_t tamano);

}  // namespace

// The client's round over any messages from the server (records: one byte for a round after it,
// two of length, the channel message): the chat keeps at most its 100 lines, the user table's
// texts stay terminated, its entries belong to this client or the server, and no re-attachment
// makes more places than a client may have teams.
void ProbarRondaCliente(const uint8_t* datos, size_t tamano)
{
    EnHiloConJuegoFuzz(RondaClienteFuzz, datos, tamano);
}

namespace {

void RondaClienteFuzz(const uint8_t* datos, size_t tamano)
{
    SRelojQuieto reloj;
    CPartidaOnline cliente;
    cliente.PonerReloj(reloj.Reloj());
    if (!cliente.CrearProveedor(nullptr) || !cliente.Iniciar(true, false, 1, "127.0.0.1", 1))
        return;
    CNetTCPSockets& red = *cliente.Red();
    // The host's answer and the frame that gives this client its id, as a join would bring them.
    std::vector<uint8_t> union_(kTamTramaRespuesta, 0);
    union_[0] = kTramaRespuesta;
    const std::vector<uint8_t> id = TramaDatosFuzzRed(2, {});
    union_.insert(union_.end(), id.begin(), id.end());
    red.EntradaCliente() = union_;
    red.ConsumirEntradaCliente();
    if (red.GetIdPropio() != 2)
        return;
    RegistrosRondaFuzzRed(datos, tamano, 2, [&](int, bool ronda, const std::vector<uint8_t>& t) {
        red.EntradaCliente().insert(red.EntradaCliente().end(), t.begin(), t.end());
        red.ConsumirEntradaCliente();
        if (ronda)
            cliente.PasoSesion();
    });
    FinRondaFuzzRed(cliente);
    std::vector<CMensajeChat> lineas;
    cliente.CopiarMensajesChat(lineas);
    FUZZ_EXIGIR(lineas.size() <= CPartidaOnline::kMaxMensajesChat);
    for (const CMensajeChat& l : lineas)
        FUZZ_EXIGIR(l.m_szTexto[255] == 0);
    for (const CUsuarioPartida& u : cliente.Usuarios()) {
        FUZZ_EXIGIR(u.m_szManager[255] == 0 && u.m_szUsuario[39] == 0);
        FUZZ_EXIGIR(u.m_nPropietario == 2 || u.m_nPropietario == CNetTCPSockets::kIdServidor);
    }
    // Re-attachments make at most a client's team limit of places; each plain answer adds one.
    FUZZ_EXIGIR(cliente.Usuarios().size() <= CPartidaOnline::kMaxEquiposCliente + 64);
}

}  // namespace

void SemillasRondaCliente(CSemillas& semillas)
{
    CRegistrosRondaFuzzRed registros(2);  // to the client
    CVTDAChatMsg chat = MensajeEquipoFuzzRed(3, &CVTDAChatMsg::m_szTexto, "<Ana> hola");
    CVTDAChatUsers usuarios;
    usuarios.m_aLineas.resize(2);
    usuarios.m_aLineas[0].m_nEquipo = 3;
    std::strcpy(usuarios.m_aLineas[0].m_szNombre, "Club 3");
    CVTDATimeRemaining tiempo;
    tiempo.m_bPartido = true;
    tiempo.m_nSecuencia = 7;
    tiempo.m_nClave = 600;
    CVTDATimeRemaining sinTiempo;
    sinTiempo.m_nClave = 120;
    CVTDASeleccionEquipoInfo info;
    info.m_aCompeticiones.push_back({1, 22, {{{3, false}, {4, true}}}});
    CVTDASelectEquipo elegido = MensajeEquipoFuzzRed(3, &CVTDASelectEquipo::m_szManager, "Ana");
    CVTDASelectEquipo reanexo = elegido;
    reanexo.m_nCuenta = 2;
    CVTDABorrarJugador borrado;
    borrado.m_nEquipo = 3;
    CVTDACambiarNombreJugador renombre = MensajeEquipoFuzzRed(3, &CVTDACambiarNombreJugador::m_szNombre, "Ana Segunda");
    CVTDAUserConnect conexion;
    conexion.m_bRechazado = true;
    conexion.m_sTexto = "no";
    semillas.push_back(registros(
        {{1, &info}, {1, &elegido}, {1, &renombre}, {0, &chat}, {0, &usuarios}, {1, &tiempo}, {1, &borrado}}));
    semillas.push_back(registros({{1, &sinTiempo}, {0, &reanexo}, {1, &reanexo}, {1, &conexion}}));
}

// The client's event queue over any sequence of events (7 bytes each: kind, team, home, away, day of
// March): it stays ordered, one date event a team, and a dismissal leaves nothing pointless behind.
void ProbarColaEventos(const uint8_t* datos, size_t tamano)
{
    SColasEventosOnline colas;
    CListaEventosOnline lista;
    std::vector<uint32_t> equipos = {1, 2, 3};
    std::vector<uint32_t> despedidos;
    for (size_t p = 0; p + 7 <= tamano && p < 7 * 256; p += 7) {
        const uint8_t* r = datos + p;
        const SFechaVTDA fecha{static_cast<uint8_t>(r[6] % 31 + 1), 3, 2027};
        const uint16_t equipo = r[1] % 5, local = r[2] % 5, visitante = r[3] % 5;
        // An event for its queue, with the record's team (where it names one) and date.
        auto encolar = [&](auto& cola, auto evento) {
            if constexpr (requires { evento.m_nEquipo; })
                evento.m_nEquipo = equipo;
            evento.m_Fecha = fecha;
            cola.push_back(evento);
        };
        switch (r[0] % 6) {
        case 0:
            encolar(colas.m_aFechasListas, CVTDADateReady());
            break;
        case 1: {
            CVTDAJugarPartePartido j;
            j.m_Partido.m_nLocal = local;
            j.m_Partido.m_nVisitante = visitante;
            encolar(colas.m_aPartes, j);
            break;
        }
        case 2:
            encolar(colas.m_aCampeones, CVTDACampeonCompeticion());
            break;
        case 3:
            encolar(colas.m_aDespedidas, CVTDADespedirJugador());
            break;
        case 4:
            encolar(colas.m_aPremiosManager, CVTDAPremiosManager());
            break;
        default:
            if (r[4] & 1)
                lista.Quitar(r[5] % 4);
            std::vector<uint32_t> nuevos;
            lista.Actualizar(colas, equipos, &nuevos);
            despedidos.insert(despedidos.end(), nuevos.begin(), nuevos.end());
            FUZZ_EXIGIR(!colas.HayDisparo());
            for (size_t i = 0; i < lista.GetNum(); ++i) {
                const CEventoOnline& e = lista[i];
                FUZZ_EXIGIR(e.m_nTipo < CEventoOnline::kNumTipos);
                // A dismissal that leaves no user leaves only dismissals.
                if (equipos.empty() && !nuevos.empty())
                    FUZZ_EXIGIR(e.m_nTipo == CEventoOnline::kDespedida);
                for (uint32_t k : nuevos) {
                    FUZZ_EXIGIR(!(e.m_nTipo == CEventoOnline::kFechaLista && e.m_FechaLista.m_nEquipo == k));
                    FUZZ_EXIGIR(!(e.m_nTipo == CEventoOnline::kCampeon && e.m_Campeon.m_nEquipo == k));
                    FUZZ_EXIGIR(!(e.m_nTipo == CEventoOnline::kPartePartido && e.m_PartePartido.m_nEquipo == k));
                }
                for (size_t j = 0; j < i; ++j)
                    FUZZ_EXIGIR(!(lista[j].m_nTipo == CEventoOnline::kFechaLista && e.m_nTipo == CEventoOnline::kFechaLista &&
                                  lista[j].m_FechaLista.m_nEquipo == e.m_FechaLista.m_nEquipo));
                if (i > 0) {
                    const uint32_t pa = CEventoOnline::kPrioridad[lista[i - 1].m_nTipo];
                    const uint32_t pb = CEventoOnline::kPrioridad[e.m_nTipo];
                    // Every date is in one month, except the start screens' none.
                    FUZZ_EXIGIR(pa < pb || (pa == pb && e.m_Fecha.m_nDia >= lista[i - 1].m_Fecha.m_nDia));
                }
            }
            for (uint32_t k : despedidos)
                FUZZ_EXIGIR(std::find(equipos.begin(), equipos.end(), k) == equipos.end());
            break;
        }
    }
}

void SemillasColaEventos(CSemillas& semillas)
{
    semillas.push_back({0, 1, 0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0, 9, 1, 1, 1, 2, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0,
                        3, 1, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0, 0});
}

}  // namespace fuzzklb
