/*
 * Drives one serial line through a non-blocking descriptor, and lists the ports found in /dev.
 * Abrir and Adoptar first close the line held before, then pass the new descriptor through
 * Preparar and keep it only when that succeeds. From then on the object owns it until Cerrar or
 * the destructor closes it. Leer and Escribir return at once: 0 is no failure, while -1 means that
 * no line is open or that it failed.
 */
#include "platform/win/puertoserie.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool Preparar(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        cfsetispeed(&t, B115200);
        cfsetospeed(&t, B115200);
        // CLOCAL ignores the modem's carrier line, so a missing carrier does not hang up the port;
        // CREAD turns the receiver on.
        t.c_cflag |= CLOCAL | CREAD;
        t.c_cc[VMIN] = 1;  // with no byte waiting a read then says so (EAGAIN), where 0 would read as the end
        t.c_cc[VTIME] = 0;
        tcsetattr(fd, TCSANOW, &t);  // a pseudo-terminal's master end has no settings: not an error
    }
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

bool CPuertoSerie::Abrir(const char* ruta)
{
    Cerrar();
    if (!ruta || !*ruta)
        return false;
    // O_NONBLOCK keeps open from waiting for a carrier, and O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = open(ruta, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!Preparar(fd)) {
        close(fd);
        return false;
    }
    m_nDescriptor = fd;
    return true;
}

bool CPuertoSerie::Adoptar(int descriptor)
{
    Cerrar();
    // On failure the descriptor is left open and stays the caller's to close.
    if (descriptor < 0 || !Preparar(descriptor))
        return false;
    m_nDescriptor = descriptor;
    return true;
}

void CPuertoSerie::Cerrar()
{
    if (m_nDescriptor >= 0)
        close(m_nDescriptor);
    m_nDescriptor = -1;
}

long CPuertoSerie::Leer(uint8_t* destino, size_t maximo)
{
    if (m_nDescriptor < 0)
        return -1;
    const ssize_t n = read(m_nDescriptor, destino, maximo);
    if (n > 0)
        return static_cast<long>(n);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    return -1;  // the end of the line, or it failed (a pseudo-terminal whose other end closed)
}

long CPuertoSerie::Escribir(const uint8_t* origen, size_t bytes)
{
    if (m_nDescriptor < 0)
        return -1;
    if (bytes == 0)
        return 0;
    const ssize_t n = write(m_nDescriptor, origen, bytes);
    // This can be fewer than asked: if 60 of 100 bytes are taken, the caller has to send the other
    // 40 again.
    if (n >= 0)
        return static_cast<long>(n);
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    return -1;
}

std::vector<std::string> PuertosSerie()
{
    std::vector<std::string> v;
    DIR* d = opendir("/dev");
    if (!d)
        return v;
    while (dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n.rfind("ttyS", 0) != 0 && n.rfind("ttyUSB", 0) != 0 && n.rfind("ttyACM", 0) != 0)
            continue;
        const std::string ruta = "/dev/" + n;
        const int fd = open(ruta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        termios t{};
        const bool serie = tcgetattr(fd, &t) == 0;  // a listed port with no device behind fails here
        close(fd);
        if (serie)
            v.push_back(ruta);
    }
    closedir(d);
    // Byte order, so /dev/ttyS10 comes before /dev/ttyS2.
    std::sort(v.begin(), v.end());
    return v;
}
