/*
 * Holds each loopback connection's request until its header is complete, counts it, records its
 * path and keeps the socket in a queue. What happens next depends on the Answer chosen at
 * construction: AtOnce replies as soon as the header ends, Late replies when the test calls
 * AnswerWaiting, and Never leaves the client waiting. Every reply sends the same page and then
 * closes the connection.
 */
#pragma once

// Test-only: a small HTTP server on the loopback address that answers every
// request at once, only when told (late), or never.

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

class LoopbackServer : public QObject {
public:
    enum class Answer { AtOnce, Late, Never };

    // The default page has a heading and an outside link, which tests look for once the page has
    // loaded.
    explicit LoopbackServer(Answer answer, QByteArray page = "<html><body><h1>소식</h1>"
                                                             "<a href=\"https://www.kestrin.example/n\">더보기</a>"
                                                             "</body></html>")
        : answer_(answer), page_(std::move(page))
    {
        // Listens on a port the system picks; Address reads that port back.
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // Reads arrive in chunks, so the buffer grows until the blank line that ends
                    // the header, and a split request counts once.
                    buffer_ += socket->readAll();
                    if (!buffer_.contains("\r\n\r\n"))
                        return;
                    ++Requests;
                    // For "GET /news/QuillNotes.html HTTP/1.1", the second space-separated field
                    // is "/news/QuillNotes.html"; value(1) gives an empty array if there is no
                    // second field.
                    Paths.push_back(buffer_.split(' ').value(1));
                    buffer_.clear();
                    // A QPointer turns null if the socket is deleted before it is answered, and
                    // AnswerWaiting skips it.
                    waiting_.emplace_back(socket);
                    if (answer_ == Answer::AtOnce)
                        AnswerWaiting();
                });
        });
    }

    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

    // Answers the requests held so far.
    void AnswerWaiting()
    {
        for (const QPointer<QTcpSocket>& socket : waiting_) {
            if (!socket)
                continue;
            // Content-Length counts the page's bytes; with "Connection: close" and the disconnect,
            // the client takes the end of the data as the end of the reply.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                          "Content-Length: " +
                          QByteArray::number(page_.size()) + "\r\n\r\n" + page_);
            socket->disconnectFromHost();
        }
        // Emptying the queue keeps a later call from answering the same socket twice.
        waiting_.clear();
    }

    int Requests = 0;
    std::vector<QByteArray> Paths;

private:
    Answer answer_;
    QByteArray page_;
    QByteArray buffer_;
    QTcpServer server_;
    std::vector<QPointer<QTcpSocket>> waiting_;
};
