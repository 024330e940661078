// The LOGIN and REGISTRO windows and the directory steps against the stand-in directory and
// directories written by hand, on 127.0.0.1, with the test's clock.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/flujos.h"
#include "core/contexto.h"
#include "online/client/entrada.h"
#include "online/client/registro.h"
#include "online/red/clavelogin.h"
#include "online/red/enlacetls.h"
#include "online/screens/datoslogin.h"
#include "online/screens/pantallaseleccion.h"
#include "online/screens/ventanaipmanager.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "comun/carpeta_juego_mientras.h"
#include "red_ayuda.h"
#include "texts/tablas.h"
#include "texts/tx_ventanasonline.h"
#include "tools/directorio/directorio.h"

namespace {

using namespace pruebared;

std::string ClaveVentanaLogin(const char* cuenta, const char* contrasena)
{
    char c[kLongClaveLogin + 1];
    EXPECT_TRUE(ClaveLogin(cuenta, contrasena, c));
    return c;
}

bool Contiene(const std::vector<uint8_t>& b, const std::string& s)
{
    return std::search(b.begin(), b.end(), s.begin(), s.end()) != b.end();
}

// The engine in its test state, the windows' clock driven by the test, and the stand-in directory
// pumped whenever a window sleeps.
class VentanasLogin : public ::testing::Test {
protected:
    CRelojPrueba m_Reloj;
    std::filesystem::path m_Carpeta;
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    CGFXDialog m_Raiz;
    std::vector<std::vector<uint8_t>> m_aPeticiones;  // what the stand-in received

    void SetUp() override
    {
        GFXIniciarPruebas();
        ClaveLoginRapida(true);
        // Each test's directory has a key of its own: no pin of an earlier one on a port used again.
        OlvidarCertificadosEnMemoria();
        TomarCertificadoCambiado();
        m_Carpeta = std::filesystem::temp_directory_path() /
                    ("klb_ventanas_login_" + std::to_string(::getpid()) + "_" +
                     std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(m_Carpeta);
        SAjustesDirectorio a;
        a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
        a.m_bHashRapido = true;
        a.m_aPartidas.push_back({"127.0.0.1", 9000, "00112233445566778899AABBCCDDEEFF", "Liga local"});
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        m_pDirectorio->PonerReloj(m_Reloj.Reloj());
        m_pDirectorio->PonerEscucha(
            [](void* c, const uint8_t* p, int n) {
                static_cast<VentanasLogin*>(c)->m_aPeticiones.emplace_back(p, p + n);
            },
            this);
        ASSERT_TRUE(m_pDirectorio->Iniciar());
        m_Reloj.m_fnAlDormir = [this] { m_pDirectorio->Procesar(); };
        PonerRelojVentanasOnline(m_Reloj.Reloj());
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
    }
    void TearDown() override
    {
        m_Raiz.Close();
        ClienteDirectorio().Cerrar();
        PonerRelojVentanasOnline(CRelojRed());
        ClaveLoginRapida(false);
        m_pDirectorio.reset();
        GFXIniciarPruebas();
        std::filesystem::remove_all(m_Carpeta);
    }
    std::string Fichero() const { return (m_Carpeta / "login.dat").string(); }

    // A login window connected to the stand-in (its timer run).
    void Conectar(CVentanaLogin& w)
    {
        w.PonerDirectorio("127.0.0.1", m_pDirectorio->Puerto());
        ASSERT_TRUE(w.Crear(&m_Raiz, Fichero().c_str()));
        GFXAvanzarReloj(50);
        ASSERT_TRUE(w.Conectado());
    }
    // Registers an account through the REGISTRO window.
    void Registrar(CVentanaLogin& w, const char* cuenta, const char* contrasena)
    {
        CVentanaRegistro r;
        ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
        const char* campos[8] = {"Ana", "Prieto", "3-11-1985", "12345678Z", "ana@ejemplo.es", cuenta, contrasena,
                                 contrasena};
        for (int i = 0; i < 8; ++i)
            r.Campo(i).SetText(campos[i]);
        EXPECT_EQ(CGFXGuion().Accion([&] { r.OnAceptar(nullptr); }).EjecutarModal(r), 1);
        ASSERT_FALSE(r.MensajesMostrados().empty());
        EXPECT_EQ(r.MensajesMostrados().back(), "Usuario registrado con exito\n|1000");
    }
    int Login(CVentanaLogin& w, const char* cuenta, const char* contrasena)
    {
        w.CampoCuenta().SetText(cuenta);
        w.CampoContrasena().SetText(contrasena);
        // A refused login leaves the window open: the script then ends the run with -1.
        CGFXGuion()
            .Accion([&] {
                w.OnAceptar(nullptr);
                if (w.CuentaAceptada().empty())
                    w.EndModal(-1);
            })
            .Encolar();
        const int r = w.RunModal();
        return r;
    }
};

TEST_F(VentanasLogin, LosPasosDeConexionFallanEnOrdenYMuestranCadaFallo2s)
{
    // A directory written by hand: accepts, and answers the best-server request with `mejor`.
    const uint16_t muerto = PuertoLibreTCP();
    struct SCaso {
        const char* nombre;
        bool escucha;
        bool contesta;
        const char* mensaje;
    } casos[] = {
        {"IP manager caido", false, false, "No he podido conectar con el IPManager|2000"},
        {"sin mejor servidor", true, false, "No he podido obtener el mejor servidor de IPs|2000"},
        {"mejor servidor caido", true, true, "No he podido conectar con el servidor de IPs|2000"},
    };
    for (const SCaso& c : casos) {
        uint16_t puerto = PuertoLibreTCP();
        SOCKETW escucha = kSocketInvalido;
        std::unique_ptr<CSocketTCP> enlace;  // its end of the link, over TLS
        if (c.escucha) {
            ASSERT_NO_FATAL_FAILURE(EscucharEnPuertoLibre(escucha, puerto));
        }
        m_Reloj.m_fnAlDormir = [&] {
            if (escucha == kSocketInvalido)
                return;
            uint32_t d;
            uint16_t p;
            if (!enlace) {
                const SOCKETW aceptado = SocketAceptar(escucha, d, p);
                if (aceptado != kSocketInvalido)
                    enlace = AceptadoTLS(aceptado);
            }
            if (enlace && enlace->AvanzarTLS() == 1 && c.contesta) {
                uint8_t b[7];
                if (enlace->RecibirDatos(b, 7) == 7 && b[0] == 7) {
                    std::vector<uint8_t> r(7, 0);
                    r[0] = 7;
                    PonerU32(r, 1, Bucle127());
                    r[5] = static_cast<uint8_t>(muerto);
                    r[6] = static_cast<uint8_t>(muerto >> 8);
                    EnviarTodo(*enlace, r);
                }
            }
        };
        CVentanaIPManager v;
        const uint32_t antes = m_Reloj.m_nAhora;
        EXPECT_FALSE(v.ConectarServidorIPs("127.0.0.1", puerto)) << c.nombre;
        EXPECT_EQ(v.MensajesMostrados(), std::vector<std::string>{c.mensaje}) << c.nombre;
        EXPECT_GE(m_Reloj.m_nAhora - antes, 2000u) << c.nombre;
        EXPECT_LE(m_Reloj.m_nAhora - antes, 2u * CVentanaIPManager::kPlazoPaso_ms + 2000u + 1000u) << c.nombre;
        m_Reloj.m_fnAlDormir = nullptr;
        if (enlace)
            enlace->Cerrar();
        if (escucha != kSocketInvalido)
            SocketCerrarAbortivo(escucha);
    }
    // Against the stand-in every step succeeds and nothing is shown.
    m_Reloj.m_fnAlDormir = [this] { m_pDirectorio->Procesar(); };
    CVentanaIPManager v;
    EXPECT_TRUE(v.ConectarServidorIPs("127.0.0.1", m_pDirectorio->Puerto()));
    EXPECT_TRUE(v.MensajesMostrados().empty());
}

TEST_F(VentanasLogin, ElTemporizadorConectaUnaVezA50msYOkAntesNoHaceNada)
{
    CVentanaLogin w;
    w.PonerDirectorio("127.0.0.1", m_pDirectorio->Puerto());
    ASSERT_TRUE(w.Crear(&m_Raiz, Fichero().c_str()));
    w.CampoCuenta().SetText("ana");
    w.CampoContrasena().SetText("secreto");
    w.OnAceptar(nullptr);
    EXPECT_TRUE(w.MensajesMostrados().empty()) << "OK before the link is up does nothing";
    EXPECT_TRUE(m_aPeticiones.empty());
    GFXAvanzarReloj(49);
    EXPECT_FALSE(w.Conectado());
    GFXAvanzarReloj(1);
    EXPECT_TRUE(w.Conectado());
    const uint32_t tras = m_Reloj.m_nDormidas;
    EXPECT_EQ(m_aPeticiones.size(), 1u) << "the best-server request";
    GFXAvanzarReloj(5000);
    EXPECT_EQ(m_Reloj.m_nDormidas, tras) << "the timer ran once";
    EXPECT_EQ(m_aPeticiones.size(), 1u);
}

TEST_F(VentanasLogin, RegistroLoginYCambioDeContrasenaSinLaContrasenaEnElEnlace)
{
    CVentanaLogin w;
    Conectar(w);
    const std::string cuenta39(39, 'c');
    Registrar(w, "ana", "secreto-ana");
    Registrar(w, cuenta39.c_str(), "otra-clave");
    // What went out for the registrations: the key, never the password.
    ASSERT_GE(m_aPeticiones.size(), 2u);
    bool registro = false;
    for (const auto& p : m_aPeticiones) {
        EXPECT_FALSE(Contiene(p, "secreto-ana"));
        EXPECT_FALSE(Contiene(p, "otra-clave"));
        if (p[0] == 13 && std::strcmp(reinterpret_cast<const char*>(&p[1]), "ana") == 0) {
            registro = true;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[472]), kLongClaveLogin),
                      ClaveVentanaLogin("ana", "secreto-ana"));
        }
    }
    EXPECT_TRUE(registro);

    // A refused login: its message names the directory and says what to check; the link reopened,
    // the window stays.
    m_aPeticiones.clear();
    EXPECT_EQ(Login(w, "ana", "mala"), -1);
    EXPECT_EQ(w.MensajesMostrados().back(), "Login fallido: el servidor de partidas online (127.0.0.1:" +
                                                std::to_string(m_pDirectorio->Puerto()) +
                                                ") no acepta ese nombre de usuario con esa contraseña. Revisa los "
                                                "dos y vuelve a intentarlo.|5000");
    EXPECT_TRUE(ClienteDirectorio().Vivo() || ClienteDirectorio().Conectado());
    // The 39-character identifier logs in (the window ends with 1 and names the account).
    {
        CVentanaLogin otra;
        Conectar(otra);
        EXPECT_EQ(Login(otra, cuenta39.c_str(), "otra-clave"), 1);
        EXPECT_EQ(otra.CuentaAceptada(), cuenta39);
    }
    for (const auto& p : m_aPeticiones) {
        EXPECT_FALSE(Contiene(p, "mala"));
        EXPECT_FALSE(Contiene(p, "otra-clave"));
        if (p[0] == 8 && std::string(reinterpret_cast<const char*>(&p[1])) == cuenta39) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&p[41]), kLongClaveLogin),
                      ClaveVentanaLogin(cuenta39.c_str(), "otra-clave"));
        }
    }

    // The password change asks for the current password in its own window, whatever the login
    // window holds (a password remembered, or typed by someone else): left empty, the field is
    // named and nothing goes to the directory.
    {
        CVentanaLogin w2;
        Conectar(w2);
        w2.CampoCuenta().SetText("ana");
        w2.CampoContrasena().SetText("secreto-ana");
        std::snprintf(w2.Textos()[5], 256, "%s", "ana");
        CVentanaRegistro r;
        ASSERT_TRUE(r.Crear(&w2, w2.Textos(), CVentanaRegistro::kModoContrasena));
        EXPECT_FALSE(r.Campo(0).IsEnabled());
        EXPECT_FALSE(r.Campo(5).IsEnabled());
        EXPECT_TRUE(r.Campo(6).IsEnabled());
        ASSERT_TRUE(r.Campo(CVentanaRegistro::kCampoActual).IsCreated());
        EXPECT_TRUE(r.Campo(CVentanaRegistro::kCampoActual).TextoMostrado().empty());
        r.Campo(6).SetText("nueva-ana");
        r.Campo(7).SetText("nueva-ana");
        m_aPeticiones.clear();
        r.OnAceptar(nullptr);
        ASSERT_FALSE(r.MensajesMostrados().empty());
        EXPECT_EQ(r.MensajesMostrados().back(),
                  "Debes rellenar todos los campos: el campo CONTRASEÑA ACTUAL está vacío.|" + std::to_string(CVentanaIPManager::kLecturaFallo_ms));
        EXPECT_TRUE(r.IsCreated());
        EXPECT_TRUE(std::none_of(m_aPeticiones.begin(), m_aPeticiones.end(),
                                 [](const auto& p) { return p[0] == kDirCambioContrasena; }));
        // Typed: the login and the change carry its key; the new password is taken.
        r.Campo(CVentanaRegistro::kCampoActual).SetText("secreto-ana");
        EXPECT_EQ(r.Campo(CVentanaRegistro::kCampoActual).TextoMostrado(), "***********") << "masked";
        EXPECT_EQ(CGFXGuion().Accion([&] { r.OnAceptar(nullptr); }).EjecutarModal(r), 1);
        EXPECT_STREQ(w2.Textos()[6], "nueva-ana");
        const auto cambio = std::find_if(m_aPeticiones.begin(), m_aPeticiones.end(),
                                         [](const auto& p) { return p[0] == kDirCambioContrasena; });
        ASSERT_NE(cambio, m_aPeticiones.end());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*cambio)[1]), kLongClaveLogin),
                  ClaveVentanaLogin("ana", "secreto-ana"));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&(*cambio)[130]), kLongClaveLogin),
                  ClaveVentanaLogin("ana", "nueva-ana"));
    }
    // A change that does not go through says why, with the directory, for as long as a refused
    // login is, and the window stays for another try: the current password wrong (the directory
    // counts it as a wrong login), or no answer.
    const std::string directorio = "(127.0.0.1:" + std::to_string(m_pDirectorio->Puerto()) + ")";
    struct SFallo {
        const char* actual;
        bool responde;
        std::string mensaje;
    } fallos[] = {
        {"no-es-la", true,
         "No se ha cambiado la contraseña: el servidor de partidas online " + directorio +
             " no acepta esa CONTRASEÑA ACTUAL para ese nombre de usuario. Escribe la contraseña con la que entras "
             "ahora y vuelve a intentarlo."},
        {"nueva-ana", false,
         "No se ha cambiado la contraseña: el servidor de partidas online " + directorio +
             " no ha respondido. Espera unos segundos y vuelve a intentarlo."},
    };
    for (const SFallo& f : fallos) {
        CVentanaLogin w2;
        Conectar(w2);
        std::snprintf(w2.Textos()[5], 256, "%s", "ana");
        CVentanaRegistro r;
        ASSERT_TRUE(r.Crear(&w2, w2.Textos(), CVentanaRegistro::kModoContrasena));
        r.Campo(CVentanaRegistro::kCampoActual).SetText(f.actual);
        r.Campo(6).SetText("otra-ana");
        r.Campo(7).SetText("otra-ana");
        if (!f.responde)
            m_Reloj.m_fnAlDormir = [] {};
        r.OnAceptar(nullptr);
        m_Reloj.m_fnAlDormir = [this] { m_pDirectorio->Procesar(); };
        ASSERT_FALSE(r.MensajesMostrados().empty());
        EXPECT_EQ(r.MensajesMostrados().back(), f.mensaje + "|" + std::to_string(CVentanaIPManager::kLecturaFallo_ms));
        EXPECT_TRUE(r.IsCreated());
        if (f.responde) {
            EXPECT_TRUE(r.Campo(CVentanaRegistro::kCampoActual).HasKeyboardFocus());
        }
        r.Close();
    }
    CVentanaLogin w3;
    Conectar(w3);
    EXPECT_EQ(Login(w3, "ana", "secreto-ana"), -1);
    EXPECT_EQ(Login(w3, "ana", "nueva-ana"), 1);
}

// The REGISTRO window opened from the LOGIN window, to register or to change the password: its
// password fields start empty whatever the LOGIN window holds, a password typed there and given up
// is kept nowhere, and only a new password that was taken comes back to the LOGIN window.
TEST_F(VentanasLogin, LaVentanaDeRegistroEmpiezaSinNingunaContrasena)
{
    const auto vacio = [](const char* texto) {
        return std::all_of(texto, texto + 256, [](char c) { return c == 0; });
    };
    struct SCaso {
        const char* nombre;
        void (CVentanaLogin::*abrir)(CRORIridow*);
        int modo;
    } casos[] = {
        {"register", &CVentanaLogin::OnRegistrarse, CVentanaRegistro::kModoRegistro},
        {"change", &CVentanaLogin::OnCambiarContrasena, CVentanaRegistro::kModoContrasena},
    };
    for (const SCaso& c : casos) {
        CVentanaLogin w;
        Conectar(w);
        w.CampoCuenta().SetText("ana");
        w.CampoContrasena().SetText("la-del-login");
        // Opened, looked at, a new password typed and given up; then opened again.
        for (int vez = 0; vez < 2; ++vez) {
            bool visto = false;
            CGFXGuion()
                .Accion([&] {
                    auto* r = dynamic_cast<CVentanaRegistro*>(CGFXSistema::VentanaModal());
                    ASSERT_NE(r, nullptr) << c.nombre;
                    visto = true;
                    EXPECT_STREQ(r->Campo(5).GetText(), "ana") << c.nombre;
                    EXPECT_STREQ(r->Campo(6).GetText(), "") << c.nombre << " " << vez;
                    EXPECT_STREQ(r->Campo(7).GetText(), "") << c.nombre << " " << vez;
                    if (c.modo == CVentanaRegistro::kModoContrasena) {
                        EXPECT_STREQ(r->Campo(CVentanaRegistro::kCampoActual).GetText(), "") << c.nombre;
                    }
                    EXPECT_TRUE(vacio(w.Textos()[6])) << c.nombre;
                    r->Campo(6).SetText("dada-por-perdida");
                    r->Campo(7).SetText("dada-por-perdida");
                    r->OnCancelar(nullptr);
                })
                .Encolar();
            (w.*c.abrir)(nullptr);
            EXPECT_TRUE(visto) << c.nombre;
            EXPECT_TRUE(vacio(w.Textos()[6])) << c.nombre << ": the password given up is kept";
            EXPECT_STREQ(w.CampoContrasena().GetText(), "la-del-login") << c.nombre;
        }
    }
    // A registration that went through hands its password to the LOGIN window's field alone.
    CVentanaLogin w;
    Conectar(w);
    w.CampoContrasena().SetText("la-del-login");
    CGFXGuion()
        .Accion([&] {
            auto* r = dynamic_cast<CVentanaRegistro*>(CGFXSistema::VentanaModal());
            ASSERT_NE(r, nullptr);
            const char* campos[8] = {"Bea", "Sanz", "3-11-1985", "12345678Z", "bea@ejemplo.es", "bea", "nueva-bea",
                                     "nueva-bea"};
            for (int i = 0; i < 8; ++i)
                r->Campo(i).SetText(campos[i]);
            r->OnAceptar(nullptr);
        })
        .Encolar();
    w.OnRegistrarse(nullptr);
    EXPECT_STREQ(w.CampoCuenta().GetText(), "bea");
    EXPECT_STREQ(w.CampoContrasena().GetText(), "nueva-bea");
    EXPECT_TRUE(vacio(w.Textos()[6]));
    EXPECT_EQ(Login(w, "bea", "nueva-bea"), 1);
}

// The directory shows another certificate than the one pinned when the window first linked (its
// key made anew, or another machine on its address): the login that meets it says why and how to
// accept it, not only that it failed; and so does a registration.
TEST_F(VentanasLogin, UnCertificadoCambiadoSeExplicaAlHacerLoginYAlRegistrarse)
{
    const std::string pins = (m_Carpeta / kFicheroCertificadosConocidos).string();
    PonerFicheroCertificados(pins);
    struct SSinPins {
        ~SSinPins() { PonerFicheroCertificados(""); }
    } sinPins;
    CVentanaLogin w;
    Conectar(w);
    const uint16_t puerto = m_pDirectorio->Puerto();
    const std::string servidor = "127.0.0.1:" + std::to_string(puerto);
    ASSERT_FALSE(CertificadoConocido(servidor).empty()) << "pinned on first use";
    // The same address, a key of its own.
    m_pDirectorio.reset();
    SAjustesDirectorio a;
    a.m_nPuerto = puerto;
    a.m_sCuentas = (m_Carpeta / "cuentas.txt").string();
    a.m_sCarpetaTLS = (m_Carpeta / "otra_clave").string();
    a.m_bHashRapido = true;
    std::filesystem::create_directories(a.m_sCarpetaTLS);
    m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
    m_pDirectorio->PonerReloj(m_Reloj.Reloj());
    ASSERT_TRUE(m_pDirectorio->Iniciar()) << m_pDirectorio->Error();
    TomarCertificadoCambiado();
    const std::string explicado = TextoCertificadoCambiado(servidor) + "|10000";

    EXPECT_EQ(Login(w, "ana", "secreto-ana"), -1);
    ASSERT_FALSE(w.MensajesMostrados().empty());
    EXPECT_EQ(w.MensajesMostrados().back(), explicado);
    CVentanaRegistro r;
    ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
    const char* campos[8] = {"Ana", "Prieto", "3-11-1985", "12345678Z", "ana@ejemplo.es", "ana", "secreto-ana",
                             "secreto-ana"};
    for (int i = 0; i < 8; ++i)
        r.Campo(i).SetText(campos[i]);
    CGFXGuion()
        .Accion([&] {
            r.OnAceptar(nullptr);
            r.EndModal(-1);
        })
        .EjecutarModal(r);
    ASSERT_FALSE(r.MensajesMostrados().empty());
    EXPECT_EQ(r.MensajesMostrados().back(), explicado);
    EXPECT_EQ(CertificadoConocido(servidor).size(), 64u) << "the pin stays";
}

// The message panel holds a long text whole: in lines that fit its width, growing down to hold them;
// a short one keeps the panel's least size.
TEST_F(VentanasLogin, ElPanelDeMensajesPartelTextoLargoEnLineasQueCaben)
{
    const std::string largo = TextoCertificadoCambiado("127.0.0.1:3600");
    CPanelMensaje p;
    ASSERT_TRUE(p.Abrir(&m_Raiz, CPunto(50, 50), "Login fallido!\n"));
    EXPECT_EQ(p.GetRect().Height(), CPanelMensaje::kAltoMinimo);
    p.SetTexto(largo.c_str());
    const CGFXFontInfo& f = p.Texto().GetFont() ? *p.Texto().GetFont() : *GFXGetFontInfo(nullptr);
    const std::string lineas = p.Texto().GetText();
    size_t n = 0, inicio = 0;
    std::string juntas;
    while (inicio <= lineas.size()) {
        const size_t fin = std::min(lineas.find('\n', inicio), lineas.size());
        const std::string linea = lineas.substr(inicio, fin - inicio);
        EXPECT_LE(f.TextWidth(linea.c_str()), p.Texto().GetRect().Width()) << linea;
        juntas += (juntas.empty() ? "" : " ") + linea;
        ++n;
        inicio = fin + 1;
    }
    EXPECT_EQ(juntas, largo) << "every word, in order";
    EXPECT_GT(n, 3u);
    EXPECT_GE(p.Texto().GetRect().Height(), static_cast<int>(n) * f.GetHeight()) << "every line inside the panel";
    EXPECT_LE(p.GetRect().bottom, m_Raiz.GetRect().Height());
    p.Close();
}

// The form's own checks, in their order: each names the field at fault, stays up as long as a
// refusal of the directory does (5 s, not a flash of a second) and leaves the keyboard in that field.
TEST_F(VentanasLogin, ElRegistroValidaEnSuOrden)
{
    CVentanaLogin w;
    Conectar(w);
    struct SCaso {
        const char* campos[8];
        const char* mensaje;
        int campo;  // the field that takes the keyboard
    } casos[] = {
        {{"", "", "", "", "", "", "a", "b"},
         "Repite la contraseña: lo escrito en REPETIR CONTRASEÑA no es igual que en CONTRASEÑA PERSONAL. Escribe la "
         "misma contraseña en los dos campos.",
         7},
        {{"", "", "", "", "", "", "", ""},
         "La nueva contraseña no es válida: el campo CONTRASEÑA PERSONAL está vacío. Escribe en él una contraseña.", 6},
        {{"Ana", "", "1-1-1990", "1", "a@b.c", "ana", "x", "x"},
         "Debes rellenar todos los campos: el campo APELLIDOS está vacío.", 1},
        {{"Ana", "P", "1-1-1990", "1", "", "ana", "x", "x"}, "Debes rellenar todos los campos: el campo EMAIL está vacío.",
         4},
        {{"Ana", "P", "1-13-1990", "1", "a@b.c", "ana", "x", "x"},
         "La fecha de nacimiento es incorrecta: escribe en FECHA DE NACIMIENTO el día, el mes y el año con guiones "
         "entre ellos, como 3-11-1985.",
         2},
        {{"Ana", "P", "1/5/1990", "1", "a@b.c", "ana", "x", "x"},
         "La fecha de nacimiento es incorrecta: escribe en FECHA DE NACIMIENTO el día, el mes y el año con guiones "
         "entre ellos, como 3-11-1985.",
         2},
        // The directory takes no account with a colon: said before asking, with the field.
        {{"Ana", "P", "1-5-1990", "1", "a@b.c", "ana:1", "x", "x"},
         "El campo NOMBRE DE USUARIO no puede llevar dos puntos (:). Elige otro nombre de usuario.", 5},
        // Nor one that would read as another's.
        {{"Ana", "P", "1-5-1990", "1", "a@b.c", "ana ", "x", "x"},
         "El campo NOMBRE DE USUARIO no puede empezar ni acabar con un espacio, llevar dos seguidos ni caracteres que "
         "no se ven. Elige otro nombre de usuario.",
         5},
        {{"Ana", "P", "1-5-1990", "1", "a@b.c", "ana\xAD", "x", "x"},
         "El campo NOMBRE DE USUARIO no puede empezar ni acabar con un espacio, llevar dos seguidos ni caracteres que "
         "no se ven. Elige otro nombre de usuario.",
         5},
    };
    for (const SCaso& c : casos) {
        CVentanaRegistro r;
        ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
        for (int i = 0; i < 8; ++i)
            r.Campo(i).SetText(c.campos[i]);
        r.Campo(0).SetKeyboardFocus();
        const uint32_t antes = m_Reloj.m_nAhora;
        r.OnAceptar(nullptr);
        EXPECT_EQ(r.MensajesMostrados(),
                  std::vector<std::string>{std::string(c.mensaje) + "|" + std::to_string(CVentanaIPManager::kLecturaFallo_ms)})
            << c.mensaje;
        EXPECT_GE(m_Reloj.m_nAhora - antes, CVentanaIPManager::kLecturaFallo_ms) << "up for as long as said";
        EXPECT_TRUE(r.Campo(c.campo).HasKeyboardFocus()) << c.mensaje;
        EXPECT_TRUE(r.IsCreated());
        r.Close();
    }
    EXPECT_TRUE(m_aPeticiones.size() == 1u) << "only the best-server request went out";
    // Cancel keeps what was typed for the next opening, the password and its repetition excepted.
    {
        CVentanaRegistro r;
        ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
        r.Campo(0).SetText("Bea");
        r.Campo(5).SetText("bea");
        r.Campo(6).SetText("clave");
        r.Campo(7).SetText("rep");
        EXPECT_EQ(CGFXGuion().Accion([&] { r.OnCancelar(nullptr); }).EjecutarModal(r), 0);
    }
    CVentanaRegistro r;
    ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
    EXPECT_STREQ(r.Campo(0).GetText(), "Bea");
    EXPECT_STREQ(r.Campo(5).GetText(), "bea");
    EXPECT_STREQ(r.Campo(6).GetText(), "");
    EXPECT_STREQ(r.Campo(7).GetText(), "");
}

// The date of birth and the ID number are short forms: the widest of each stands whole inside its
// field, in every language, from the field's left margin to its right edge.
TEST_F(VentanasLogin, LaFechaYElDniCabenEnterosEnSusCampos)
{
    CVentanaLogin w;
    Conectar(w);
    CVentanaRegistro r;
    ASSERT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
    struct SCaso {
        int campo;
        const char* texto;
    } casos[] = {{2, "30-12-1985"}, {2, "28-11-2003"}, {3, "12345678Z"}, {3, "88888888W"}, {3, "X1234567M"}};
    for (const SCaso& c : casos) {
        CGFXEditControl& e = r.Campo(c.campo);
        e.SetText(c.texto, false);
        ASSERT_NE(e.GetFont(), nullptr);
        const int sitio = e.GetRect().Width() - e.GetMargin() - 2;
        EXPECT_LE(e.GetFont()->TextWidth(e.GetText()), sitio) << c.texto << " in a field of " << sitio << " pixels";
        EXPECT_STREQ(e.GetText(), c.texto) << "the field takes the whole form";
    }
    r.Close();
}

// Every field of the LOGIN and REGISTRO windows writes in a face of 10 pixels or more that its height
// holds: the account and the passwords were typed in an 8-pixel face, hard to read.
TEST_F(VentanasLogin, LosCamposEscribenEnUnaLetraLegibleQueCabe)
{
    CVentanaLogin w;
    Conectar(w);
    const auto comprobar = [](CGFXEditControl& e, const std::string& que) {
        ASSERT_TRUE(e.IsCreated()) << que;
        ASSERT_NE(e.GetFont(), nullptr) << que;
        EXPECT_GE(e.GetFont()->GetHeight(), 12) << que;
        EXPECT_LE(e.GetFont()->GetHeight(), e.Height()) << que;
    };
    comprobar(w.CampoCuenta(), "LOGIN's account");
    comprobar(w.CampoContrasena(), "LOGIN's password");
    for (const int modo : {CVentanaRegistro::kModoRegistro, CVentanaRegistro::kModoContrasena}) {
        CVentanaRegistro r;
        ASSERT_TRUE(r.Crear(&w, w.Textos(), modo));
        for (int i = 0; i < CVentanaRegistro::kNumCampos; ++i)
            comprobar(r.Campo(i), "mode " + std::to_string(modo) + ", field " + std::to_string(i));
        if (modo == CVentanaRegistro::kModoContrasena)
            comprobar(r.Campo(CVentanaRegistro::kCampoActual), "the current password");
        r.Close();
    }
    w.Close();
}

// The REGISTRO window's accepting button, REGISTRARSE or in password mode CAMBIAR CONTRASEÑA, shows
// its caption whole on its picture in every language: the general button's picture, 110 pixels wide on
// a button of 125, left the French caption running past its right end.
TEST_F(VentanasLogin, ElBotonDeAceptarDelRegistroLlevaSuTextoEnteroSobreSuImagen)
{
    CVentanaLogin w;
    Conectar(w);
    // A game folder with the general button's pictures as the game has them: 110 by 24.
    const std::filesystem::path carpeta =
        std::filesystem::temp_directory_path() / ("boton_registro_" + std::to_string(::getpid()));
    const std::filesystem::path botones = carpeta / "Graficos" / "botones" / "General";
    std::filesystem::create_directories(botones);
    for (const char* nombre : {"bot_on.bmp", "bot_off.bmp"}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 110, 24, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFF283C78u);
        ASSERT_EQ(SDL_SaveBMP(s, (botones / nombre).c_str()), 0);
        SDL_FreeSurface(s);
    }
    CCarpetaJuegoMientras juego(carpeta.string());
    const int32_t idiomas[] = {textos::kIdiomaEspanol,  textos::kIdiomaArgentino, textos::kIdiomaIngles,
                               textos::kIdiomaItaliano, textos::kIdiomaFrances,   textos::kIdiomaCatalan,
                               textos::kIdiomaAleman};
    for (const int32_t idioma : idiomas) {
        textos::principal::AplicarIdiomaJuego(idioma);
        for (const int modo : {CVentanaRegistro::kModoRegistro, CVentanaRegistro::kModoContrasena}) {
            CVentanaRegistro r;
            ASSERT_TRUE(r.Crear(&w, w.Textos(), modo));
            CGFXButtonControl& b = r.BotonAceptar();
            ASSERT_TRUE(b.IsCreated());
            ASSERT_NE(b.GetFont(), nullptr);
            const CGFXSurface* imagen = b.GetImage(0);
            ASSERT_NE(imagen, nullptr) << "language " << idioma;
            ASSERT_FALSE(imagen->IsEmpty());
            const int ancho = b.GetFont()->TextWidth(b.GetText());
            // Centred on the button: the picture must reach past the caption's right end.
            EXPECT_GE(imagen->Width(), (b.Width() + ancho) / 2 + 1)
                << "language " << idioma << ", mode " << modo << ": \"" << b.GetText() << "\" " << ancho
                << " wide on a picture of " << imagen->Width();
            EXPECT_LE(ancho + 6, b.Width()) << "language " << idioma << ": " << b.GetText();
            r.Close();
        }
    }
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
    w.Close();
    std::error_code e;
    std::filesystem::remove_all(carpeta, e);
}

// A refused registration says why, naming the directory: the name taken (with the name), or too
// many registrations from this address for now; a login the directory never answers says that.
TEST_F(VentanasLogin, LosFallosDeRegistroYLoginDicenPorQueYNombranElDirectorio)
{
    CVentanaLogin w;
    Conectar(w);
    Registrar(w, "ana", "secreto-ana");
    const std::string directorio = "127.0.0.1:" + std::to_string(m_pDirectorio->Puerto());
    auto registrar = [&](const char* cuenta) {
        CVentanaRegistro r;
        EXPECT_TRUE(r.Crear(&w, w.Textos(), CVentanaRegistro::kModoRegistro));
        const char* campos[8] = {"Ana", "Prieto", "3-11-1985", "12345678Z", "ana@ejemplo.es", cuenta, "clave", "clave"};
        for (int i = 0; i < 8; ++i)
            r.Campo(i).SetText(campos[i]);
        // A refused registration leaves the window open: the run then ends with -1; an accepted
        // one ends it with 1 itself.
        CGFXGuion()
            .Accion([&] {
                r.EndModal(-1);
                r.OnAceptar(nullptr);
            })
            .Encolar();
        const int fin = r.RunModal();
        return std::make_pair(fin, r.MensajesMostrados().empty() ? std::string() : r.MensajesMostrados().back());
    };
    const std::string tomado = "No se ha podido registrar el usuario: el nombre ana ya está registrado en el servidor "
                               "de partidas online (" + directorio + ") o no es válido. Elige otro nombre de usuario.|5000";
    const std::string ocupado = "No se ha podido registrar el usuario: el servidor de partidas online (" + directorio +
                                ") no admite más registros desde esta dirección por ahora. Espera un minuto y vuelve a "
                                "intentarlo.|5000";
    // The directory takes three registrations a minute from one address: "ana" was the first, a
    // taken name does not count.
    struct SCaso {
        const char* cuenta;
        int fin;
        std::string mensaje;
    } casos[] = {
        {"ana", -1, tomado},
        {"bea", 1, "Usuario registrado con exito\n|1000"},
        {"carla", 1, "Usuario registrado con exito\n|1000"},
        {"dora", -1, ocupado},
    };
    for (const SCaso& c : casos) {
        const auto [fin, mensaje] = registrar(c.cuenta);
        EXPECT_EQ(fin, c.fin) << c.cuenta;
        EXPECT_EQ(mensaje, c.mensaje) << c.cuenta;
    }
    // A directory that takes the login and never answers.
    m_Reloj.m_fnAlDormir = nullptr;
    EXPECT_EQ(Login(w, "ana", "secreto-ana"), -1);
    ASSERT_FALSE(w.MensajesMostrados().empty());
    EXPECT_EQ(w.MensajesMostrados().back(), "Login fallido: el servidor de partidas online (" + directorio +
                                                ") no ha respondido. Espera unos segundos y vuelve a intentarlo.|5000");
}

TEST_F(VentanasLogin, LoginDatGuardaLaClaveSoloConLaCasillaYSeReleeSinLaContrasena)
{
    CVentanaLogin w;
    Conectar(w);
    Registrar(w, "ana", "secreto-ana");
    w.Casilla().SetCheck(1);
    EXPECT_EQ(Login(w, "ana", "secreto-ana"), 1);
    std::ifstream f(Fichero(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(Contiene(bytes, "secreto"));
    SDatosLogin d;
    ASSERT_TRUE(CargarFicheroLogin(Fichero().c_str(), d));
    EXPECT_EQ(d.m_sCuenta, "ana");
    EXPECT_TRUE(d.m_bRecordar);
    EXPECT_EQ(d.m_sClave, ClaveVentanaLogin("ana", "secreto-ana"));
    struct stat st {};
    ASSERT_EQ(::stat(Fichero().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_STREQ(w.CampoContrasena().GetText(), "") << "the typed password is wiped";

    // The next window shows the account and the key's mark, and logs in with the stored key.
    m_aPeticiones.clear();
    CVentanaLogin otra;
    Conectar(otra);
    EXPECT_STREQ(otra.CampoCuenta().GetText(), "ana");
    EXPECT_STREQ(otra.CampoContrasena().GetText(), CVentanaLogin::kMarcaClaveGuardada);
    EXPECT_EQ(otra.Casilla().GetCheck(), 1);
    EXPECT_EQ(Login(otra, "ana", CVentanaLogin::kMarcaClaveGuardada), 1);
    ASSERT_FALSE(m_aPeticiones.empty());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m_aPeticiones.back()[41]), kLongClaveLogin),
              ClaveVentanaLogin("ana", "secreto-ana"));

    // Without the box the file keeps the account alone.
    CVentanaLogin tercera;
    Conectar(tercera);
    tercera.Casilla().SetCheck(0);
    CGFXGuion().Accion([&] { tercera.OnCancelar(nullptr); }).Encolar();
    EXPECT_EQ(tercera.RunModal(), 0);
    ASSERT_TRUE(CargarFicheroLogin(Fichero().c_str(), d));
    EXPECT_FALSE(d.m_bRecordar);
    EXPECT_TRUE(d.m_sClave.empty());
}

// Leaving the online game logs the account out: the selection screen's LOG OUT, and the end of a
// game entered from it. The directory's link closes, so that a ticket the login was handed is
// answered as void to a listed game's server; the client keeps no ticket nor renewal; and
// the start menu's ONLINE GAME logs in again as before.
TEST_F(VentanasLogin, CerrarSesionAcabaElLoginYSusBilletesYSePuedeVolverAEntrar)
{
    CrearContextoJuego();
    const std::shared_ptr<CContextoTLS> claveServidor = ContextoServidorPrueba();
    ASSERT_TRUE(claveServidor);
    uint8_t guid[16];
    ASSERT_TRUE(LeerGuidTexto("00112233445566778899AABBCCDDEEFF", 32, guid));
    // A fresh ticket for the listed game, from the link the login left open.
    const auto billeteNuevo = [&](std::array<uint8_t, kBytesBillete>& b) {
        CClienteServidorIPs& d = ClienteDirectorio();
        ASSERT_TRUE(d.PedirBilletePartida(guid));
        for (int i = 0; i < 2000 && !d.TieneBillete(); ++i) {
            m_pDirectorio->Procesar();
            d.Procesar();
        }
        ASSERT_TRUE(d.TieneBillete());
        std::memcpy(b.data(), d.Billete(), kBytesBillete);
        d.OlvidarBillete();
    };
    // The listed game's server checking a ticket: the directory's answer.
    const auto comprobar = [&](const std::array<uint8_t, kBytesBillete>& b) -> int {
        CClienteServidorIPs servidor;
        servidor.PonerIdentidad(CContextoTLS::ClienteConIdentidad(*claveServidor));
        std::strcpy(servidor.m_szHostRemoto, "127.0.0.1");
        servidor.m_nPuertoRemoto = m_pDirectorio->Puerto();
        if (!servidor.Abrir(1))
            return -1;
        uint8_t t[kBytesBillete];
        std::memcpy(t, b.data(), kBytesBillete);
        for (int i = 0; i < 2000 && !servidor.Vivo(); ++i) {
            m_pDirectorio->Procesar();
            servidor.Procesar();
        }
        if (!servidor.AnunciarAnfitrion("00112233445566778899AABBCCDDEEFF"))
            return -2;
        for (int i = 0; i < 2000 && servidor.EstadoAnfitrion() != EEstadoAnfitrion::kRespondido; ++i) {
            m_pDirectorio->Procesar();
            servidor.Procesar();
        }
        if (servidor.RespuestaAnfitrion() != kAnfitrionAdmitidoDirectorio || !servidor.ComprobarBillete("ana", t))
            return -3;
        for (int i = 0; i < 2000 && !servidor.BilleteLibre(); ++i) {
            m_pDirectorio->Procesar();
            servidor.Procesar();
        }
        return servidor.BilleteLibre() ? servidor.CodigoBillete() : -4;
    };
    {
        CVentanaLogin w;
        Conectar(w);
        Registrar(w, "ana", "secreto-ana");
    }
    enum class EFin { kBotonCerrarSesion, kFinDeLaPartida };
    for (EFin fin : {EFin::kBotonCerrarSesion, EFin::kFinDeLaPartida, EFin::kBotonCerrarSesion}) {
        const char* caso = fin == EFin::kBotonCerrarSesion ? "LOG OUT" : "the game's end";
        SCOPED_TRACE(caso);
        // ONLINE GAME: the LOGIN window, then the account held until it is left.
        {
            CVentanaLogin w;
            Conectar(w);
            ASSERT_EQ(Login(w, "ana", "secreto-ana"), 1);
            PonerCuentaOnline(w.CuentaAceptada().c_str());
        }
        EXPECT_TRUE(LoginOnlineAbierto());
        std::array<uint8_t, kBytesBillete> usado{}, sinUsar{};
        ASSERT_NO_FATAL_FAILURE(billeteNuevo(usado));
        ASSERT_NO_FATAL_FAILURE(billeteNuevo(sinUsar));
        EXPECT_EQ(comprobar(usado), kBilleteAceptadoDirectorio) << "good while logged in";

        if (fin == EFin::kBotonCerrarSesion) {
            CPantallaSeleccionOnline p;
            ASSERT_TRUE(p.CrearPantalla(&m_Raiz));
            CGFXButtonControl& boton = p.BotonCerrarSesion();
            ASSERT_TRUE(boton.IsCreated());
            EXPECT_STREQ(boton.GetText(), tx_ventanasonline::TX_CERRAR_SESION);
            EXPECT_STREQ(boton.GetToolTipText(), tx_ventanasonline::TX_CERRAR_SESION_AYUDA);
            EXPECT_EQ(CGFXGuion().Click(&boton).EjecutarModal(p), kFlujoMenuInicio) << "back to the start menu";
            p.Close();
        } else {
            // The game's server does not answer: the start gives up and the start menu comes back.
            IniciarPartidaOnline(nullptr, "127.0.0.1", guid, PuertoLibreTCP());
            EXPECT_EQ(GetNumPartidasOnline(), 0);
        }
        for (int i = 0; i < 50; ++i)
            m_pDirectorio->Procesar();
        EXPECT_FALSE(LoginOnlineAbierto()) << "no ticket, renewal nor login's end kept";
        EXPECT_FALSE(ClienteDirectorio().Vivo()) << "the directory's link is closed";
        EXPECT_EQ(comprobar(sinUsar), kBilleteAnuladoDirectorio) << "the login's ticket died with it";
    }
    DestruirContextoJuego();
}

}  // namespace
