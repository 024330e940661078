// The directory's tickets driven by outside bytes: logins, fresh tickets and checks by a listed
// game's server, with the clock moved. A check is accepted exactly when it shows a ticket handed
// to that account, unspent and under a minute old.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comun.h"
#include "objetivos.h"
#include "online/red/directorio.h"
#include "tools/directorio/directorio.h"

namespace fuzzklb {

namespace {

const char* const kCuentasBilletes[2] = {"ana", "bea"};

std::vector<uint8_t> PeticionBilletes(uint8_t tipo, size_t tam)
{
    std::vector<uint8_t> p(tam, 0);
    p[0] = tipo;
    return p;
}

std::vector<uint8_t> LoginBilletes(int cuenta, bool buena)
{
    std::vector<uint8_t> p = PeticionBilletes(kDirLogin, 102);
    std::memcpy(&p[1], kCuentasBilletes[cuenta], 3);
    std::memcpy(&p[41], buena ? "buena" : "mala", buena ? 5 : 4);
    return p;
}

// The account store with both accounts, made once.
const std::string& CuentasBilletes()
{
    static const std::string fichero = [] {
        const std::string f = CarpetaEntorno() + "/cuentas_billetes.txt";
        SAjustesDirectorio a;
        a.m_sCuentas = f;
        a.m_bHashRapido = true;
        CDirectorioLocal d(a);
        d.CargarCuentas();
        for (int c = 0; c < 2; ++c) {
            std::vector<uint8_t> r = PeticionBilletes(kDirRegistro, 601);
            std::memcpy(&r[1], kCuentasBilletes[c], 3);
            std::memcpy(&r[130], "N", 1);
            std::memcpy(&r[195], "A", 1);
            std::memcpy(&r[324], "1", 1);
            r[337] = 1, r[339] = 1, r[341] = 1990 & 0xFF, r[342] = 1990 >> 8;
            std::memcpy(&r[343], "a@b.c", 5);
            std::memcpy(&r[472], "buena", 5);
            CDirectorioLocal::SEnlace e;
            e.m_aEntrada = r;
            d.ConsumirPeticiones(e);
        }
        return f;
    }();
    return fichero;
}

struct SDado {
    std::vector<uint8_t> m_aBytes;
    int m_nCuenta = 0;
    uint32_t m_nDado = 0;
    bool m_bGastado = false;
};

struct SEstadoBilletes {
    std::vector<SDado> m_aDados;
    int m_nEnlace = 0;          // the user link being answered
    int m_nCuentaEnlace[2] = {-1, -1};
    uint32_t m_nAhora = 0;
    int m_nComprobado = -1;     // the last check's answer: 1 accepted, 0 refused
};

void TomarRespuestaBilletes(void* c, const uint8_t* r, int bytes)
{
    auto* s = static_cast<SEstadoBilletes*>(c);
    if (r[0] == kDirBillete && bytes == 1 + kBytesBillete) {
        FUZZ_EXIGIR(s->m_nCuentaEnlace[s->m_nEnlace] >= 0);  // only a logged-in link gets one
        // An account holds kMaxBilletesCuenta good tickets at most: a new one beyond drops its oldest.
        const int cuenta = s->m_nCuentaEnlace[s->m_nEnlace];
        std::vector<SDado*> buenos;
        for (SDado& d : s->m_aDados)
            if (d.m_nCuenta == cuenta && !d.m_bGastado && s->m_nAhora - d.m_nDado < CDirectorioLocal::kVigenciaBillete)
                buenos.push_back(&d);
        if (buenos.size() >= CDirectorioLocal::kMaxBilletesCuenta)
            buenos.front()->m_bGastado = true;
        s->m_aDados.push_back({std::vector<uint8_t>(r + 1, r + 1 + kBytesBillete), s->m_nCuentaEnlace[s->m_nEnlace],
                               s->m_nAhora, false});
    } else if (r[0] == kDirBilleteComprobado) {
        s->m_nComprobado = r[1];
    }
}

}  // namespace

void ProbarBilletesDirectorio(const uint8_t* datos, size_t tamano)
{
    SAjustesDirectorio a;
    a.m_sCuentas = CuentasBilletes();
    a.m_bHashRapido = true;
    a.m_aPartidas.push_back({"127.0.0.1", 7777, "00112233445566778899AABBCCDDEEFF", "Partida"});
    // Its server known by the certificate the operator gives, which the link below has proven.
    const std::string huella(64, 'a');
    a.m_aAnfitriones.emplace_back("00112233445566778899aabbccddeeff", huella);
    CDirectorioLocal d(a);
    FUZZ_EXIGIR(d.CargarCuentas());
    SRelojQuieto reloj;
    d.PonerReloj(reloj.Reloj());
    SEstadoBilletes estado;
    d.PonerEscuchaRespuestas(TomarRespuestaBilletes, &estado);
    uint32_t bucle = 0;
    ResolverHost("127.0.0.1", bucle);
    CDirectorioLocal::SEnlace usuarios[2], servidor;
    usuarios[0].m_nDireccion = usuarios[1].m_nDireccion = servidor.m_nDireccion = bucle;
    servidor.m_sHuella = huella;
    auto enviar = [&](CDirectorioLocal::SEnlace& e, const std::vector<uint8_t>& p) {
        estado.m_nAhora = reloj.m_nAhora;
        e.m_aEntrada = p;
        d.ConsumirPeticiones(e);
        e.m_aEntrada.clear();  // a login held back for its wait is dropped with its link's turn
    };
    std::vector<uint8_t> anuncio = PeticionBilletes(kDirAnfitrion, 41);
    std::memcpy(&anuncio[1], "00112233445566778899aabbccddeeff", 32);
    enviar(servidor, anuncio);
    FUZZ_EXIGIR(servidor.m_bAnfitrion);

    for (size_t p = 0; p + 2 <= tamano; p += 2) {
        const uint8_t op = datos[p] % 5, arg = datos[p + 1];
        const int k = arg & 1;
        estado.m_nEnlace = k;
        switch (op) {
        case 0:
        case 1: {
            const int cuenta = (arg >> 1) & 1;
            const bool buena = op == 0;
            const size_t antes = estado.m_aDados.size();
            // The account a good login names is the link's from then on.
            const int previa = estado.m_nCuentaEnlace[k];
            if (buena)
                estado.m_nCuentaEnlace[k] = cuenta;
            enviar(usuarios[k], LoginBilletes(cuenta, buena));
            const bool entro = estado.m_aDados.size() > antes;
            if (buena && !entro)
                estado.m_nCuentaEnlace[k] = previa;  // held back: nothing answered
            FUZZ_EXIGIR(!entro || buena);
            break;
        }
        case 2: {
            const size_t antes = estado.m_aDados.size();
            enviar(usuarios[k], PeticionBilletes(kDirPedirBillete, 2));
            FUZZ_EXIGIR((estado.m_aDados.size() > antes) == (estado.m_nCuentaEnlace[k] >= 0));
            break;
        }
        case 3: {
            std::vector<uint8_t> c = PeticionBilletes(kDirComprobarBillete, 41 + kBytesBillete);
            const int cuenta = (arg >> 1) & 1;
            std::memcpy(&c[1], kCuentasBilletes[cuenta], 3);
            const size_t n = estado.m_aDados.size();
            SDado* dado = nullptr;
            if (n > 0 && (arg >> 2) != 63) {
                dado = &estado.m_aDados[(arg >> 2) % n];
                std::memcpy(&c[41], dado->m_aBytes.data(), kBytesBillete);
            } else {
                std::memset(&c[41], arg, kBytesBillete);
            }
            estado.m_nComprobado = -1;
            enviar(servidor, c);
            FUZZ_EXIGIR(estado.m_nComprobado == 0 || estado.m_nComprobado == 1);
            const bool bueno = dado && !dado->m_bGastado && dado->m_nCuenta == cuenta &&
                               reloj.m_nAhora - dado->m_nDado < CDirectorioLocal::kVigenciaBillete;
            FUZZ_EXIGIR((estado.m_nComprobado == 1) == bueno);
            if (dado)
                dado->m_bGastado = true;
            break;
        }
        default: reloj.m_nAhora += static_cast<uint32_t>(arg) * 500; break;
        }
    }
}

void SemillasBilletesDirectorio(CSemillas& semillas)
{
    // Log in, take a ticket, check it twice, for the other account, after a minute, made up.
    semillas.push_back({0, 0, 2, 0, 3, 0, 3, 0, 0, 3, 2, 0, 3, 6, 4, 130, 3, 4, 3, 0xFF});
    // Wrong logins, then a good one held back and let in after its wait.
    semillas.push_back({1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 4, 20, 0, 0, 3, 0});
}

}  // namespace fuzzklb
