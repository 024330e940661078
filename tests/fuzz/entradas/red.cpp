// Fuzz entry points of the online readers: the TCP provider's frames as the host and as a client take them.
#include <cstring>

#include "comun.h"
#include "objetivos.h"
#include "online/red/nettcp.h"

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

}  // namespace

// The first byte chooses the side; the rest arrives in two parts split at the
// second byte's share of it, so that frames cut anywhere are tried too.
void ProbarTramasRed(const uint8_t* datos, size_t tamano)
{
    const int lado = Elegir(datos, tamano, 2);
    size_t corte = 0;
    if (tamano > 0) {
        corte = (static_cast<size_t>(datos[0]) * (tamano - 1)) / 255;
        ++datos;
        --tamano;
        corte = corte > tamano ? tamano : corte;
    }
    CNetTCPSockets red;
    if (lado == 0) {
        red.PonerRelevo(true);
        red.CrearSesionSinEnlace("Sesion");
        CNetTCPSockets::SConexion& otra = red.AnadirConexionSinSocket();
        otra.m_nEstado = 2;
        otra.m_nId = 5;
        CNetTCPSockets::SConexion& c = red.AnadirConexionSinSocket();
        for (size_t parte = 0; parte < 2; ++parte) {
            const uint8_t* p = parte == 0 ? datos : datos + corte;
            const size_t n = parte == 0 ? corte : tamano - corte;
            c.m_aEntrada.insert(c.m_aEntrada.end(), p, p + n);
            red.ConsumirEntradaHost(c);
            // What stays is less than one whole frame; a dropped peer keeps nothing.
            STramaTCP t;
            FUZZ_EXIGIR(AnalizarTramaTCP(c.m_aEntrada.data(), c.m_aEntrada.size(), t) == 0);
            FUZZ_EXIGIR(!c.m_bSoltar || c.m_aEntrada.empty());
            FUZZ_EXIGIR(c.m_nEstado == 0 || c.m_nEstado == 2);
            FUZZ_EXIGIR(c.m_nEstado == 0 || (c.m_nId >= 2 && c.m_szNombre[255] == 0));
            if (c.m_bSoltar)
                break;
        }
        size_t enColas = 0;
        for (const auto& e : otra.m_aSalida)
            enColas += e.m_aTrama.size();
        FUZZ_EXIGIR(enColas <= tamano + 9 * (tamano / 9 + 1));
    } else {
        for (size_t parte = 0; parte < 2; ++parte) {
            const uint8_t* p = parte == 0 ? datos : datos + corte;
            const size_t n = parte == 0 ? corte : tamano - corte;
            red.EntradaCliente().insert(red.EntradaCliente().end(), p, p + n);
            red.ConsumirEntradaCliente();
            STramaTCP t;
            FUZZ_EXIGIR(AnalizarTramaTCP(red.EntradaCliente().data(), red.EntradaCliente().size(), t) == 0);
        }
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

}  // namespace fuzzklb
