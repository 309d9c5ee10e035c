// SPDX-License-Identifier: MIT
#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <map>
#include <memory>

/// A web server of this process' own, on loopback. Paths that it has no answer for wait for ever.
class FeedServer {
 public:
  explicit FeedServer(bool secure = false) : server_(secure ? secureServer() : std::make_unique<QTcpServer>()) {
    server_->listen(QHostAddress::LocalHost);
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
      ++connections;
      QTcpSocket* const client = server_->nextPendingConnection();
      QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { serve(*client); });
    });
  }

  /// Path to the whole answer, header and all.
  std::map<QByteArray, QByteArray> answers;
  QByteArray lastRequest;
  int connections = 0;

  quint16 port() const { return server_->serverPort(); }
  QString url(const char* path) const {
    const bool secure = dynamic_cast<QSslServer*>(server_.get()) != nullptr;
    return QLatin1String(secure ? "https" : "http") + "://127.0.0.1:" + QString::number(port()) + path;
  }

  static QByteArray page(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
  }
  static QByteArray pageOfUntoldLength(const QByteArray& body) { return "HTTP/1.1 200 OK\r\n\r\n" + body; }
  static QByteArray redirect(const QByteArray& target) {
    return "HTTP/1.1 302 Found\r\nSet-Cookie: a=b\r\nLocation: " + target + "\r\nContent-Length: 0\r\n\r\n";
  }

  /// The secure server's, which nobody trusts.
  static QSslCertificate certificate() {
    return QSslCertificate(R"(-----BEGIN CERTIFICATE-----
MIIBgDCCASWgAwIBAgIUF6m2pSeQnFwVzGYH0Tl6DxYaqkIwCgYIKoZIzj0EAwIwFDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTEyMzAxMjkxNloY
DzIxMjYxMDMwMDEyOTE2WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjOPQMBBwNCAATJ1Aom2BQPn63sZzTg+g6iUKtj8j1w
hCa7TUrMoC3f8I+gh71Gl8liSptiJFFGLhnntVkX1guigm+fysdxPuq7o1MwUTAdBgNVHQ4EFgQU6keCSu4JHMdQiPnONh1RTHos03wwHwYDVR0jBBgw
FoAU6keCSu4JHMdQiPnONh1RTHos03wwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNJADBGAiEAmTcubHc9rzZunrhBoJGOlxBGWdXgIV0+/IPB
c3gJsDMCIQDgovqoNA5nDGJfxfcvvJIn0rtMqTA00vLc16+zvcjRiw==
-----END CERTIFICATE-----
)");
  }

 private:
  void serve(QTcpSocket& client) {
    if (!client.peek(1 << 16).contains("\r\n\r\n")) return;
    lastRequest = client.readAll();
    const auto answer = answers.find(lastRequest.split(' ').value(1));
    if (answer == answers.end()) return;
    client.write(answer->second);
    client.disconnectFromHost();
  }

  static std::unique_ptr<QTcpServer> secureServer() {
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate());
    configuration.setPrivateKey(QSslKey(R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgiGG9xb333Mi8bRG9q/9boDptIM0lSCJN1vbMI1qx3cmhRANCAATJ1Aom2BQPn63sZzTg
+g6iUKtj8j1whCa7TUrMoC3f8I+gh71Gl8liSptiJFFGLhnntVkX1guigm+fysdxPuq7
-----END PRIVATE KEY-----
)",
                                        QSsl::Ec));
    server->setSslConfiguration(configuration);
    return server;
  }

  std::unique_ptr<QTcpServer> server_;
};
