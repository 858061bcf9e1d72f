/*
 * Tests link encryption from the cipher upwards. The first tests check QAESEncryption against
 * known vectors, its padding modes and malformed input. The later ones cover the text functions,
 * which wrap a link in Base64, encrypt it and encode the result in Base64 again. The third
 * argument of aesDecryptFromBase64 selects whether the key is hashed first. The current key is
 * shared by the process, so cleanup restores the default after each test.
 */
#include "app/linkcrypto.h"
#include "app/qaesencryption.h"

#include <QThread>
#include <QtTest>

#include <atomic>

class TestLinkCrypto : public QObject
{
    Q_OBJECT

private slots:
    // An empty text selects the default key again, so a key set by one test, even one that failed
    // halfway, doesn't reach the next.
    void cleanup() { setLinkKeyText(QString()); }

    // Published AES vectors: the cipher is standard AES, so stored values stay readable by any AES.
    void standardVectors()
    {
        const QByteArray key128 = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // With ISO padding a whole block gets nothing added, so the 16-byte input gives exactly 16
        // bytes and the full output can be compared with the vector.
        const QAESEncryption ecb(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
        QCOMPARE(ecb.encode(plain, key128).toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
        QCOMPARE(ecb.decode(QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a"), key128), plain);

        const QByteArray key256 =
            QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
        const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
        const QByteArray block = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a");
        const QAESEncryption cbc(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
        const QByteArray encrypted = cbc.encode(block, key256, iv);
        QCOMPARE(encrypted.size(), 32); // a full block of PKCS#7 padding follows a whole block
        // The vector covers the first block alone; the second holds the encrypted padding.
        QCOMPARE(encrypted.left(16).toHex(), QByteArray("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
        // decode() leaves the padding in place, so removePadding() is a separate step.
        QCOMPARE(cbc.removePadding(cbc.decode(encrypted, key256, iv)), block);
    }

    void padding_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("padded");
        // ISO adds one 0x80 byte and then zeros up to the block size: 3 + 1 + 12 = 16.
        QTest::newRow("iso short") << int(QAESEncryption::ISO) << QByteArray("abc")
                                   << QByteArray("abc\x80", 4) + QByteArray(12, '\0');
        QTest::newRow("iso whole block") << int(QAESEncryption::ISO) << QByteArray(16, 'a') << QByteArray(16, 'a');
        // PKCS#7 fills with the number of added bytes: 16 - 3 = 13, or 0x0d. A whole block gets 16
        // more bytes of 0x10, so there is a count to read back at the end.
        QTest::newRow("pkcs7 short") << int(QAESEncryption::PKCS7) << QByteArray("abc") << QByteArray("abc")
                + QByteArray(13, '\x0d');
        QTest::newRow("pkcs7 whole block") << int(QAESEncryption::PKCS7) << QByteArray(16, 'a')
                                           << QByteArray(16, 'a') + QByteArray(16, '\x10');
        QTest::newRow("zero") << int(QAESEncryption::ZERO) << QByteArray("abc") << QByteArray("abc")
                + QByteArray(13, '\0');
    }
    void padding()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, padded);
        const QByteArray key(16, 'k');
        const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::Padding(kind));
        // Decoding without removing the padding exposes the exact bytes that encode() added.
        const QByteArray decoded = aes.decode(aes.encode(data, key), key);
        QCOMPARE(decoded, padded);
        QCOMPARE(aes.removePadding(decoded), data);
    }

    // Odd input must neither crash nor read outside the data.
    void damagedCipherInput()
    {
        const QAESEncryption pkcs(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::PKCS7);
        // Less than one block of cipher text decodes to nothing. With 20 bytes, the one whole
        // block is decoded and the 4 left over are dropped.
        QCOMPARE(pkcs.decode(QByteArray(15, 'x'), QByteArray(32, 'k'), QByteArray(16, 'i')), QByteArray());
        QCOMPARE(pkcs.decode(QByteArray(20, 'x'), QByteArray(32, 'k'), QByteArray(16, 'i')).size(), 16);
        // The last byte claims 64 bytes of padding in 3 bytes of data, so the data must come back
        // unchanged. A count of 0, as in the next check, is equally invalid and is also left
        // alone.
        QCOMPARE(pkcs.removePadding(QByteArray(3, '\x40')), QByteArray(3, '\x40'));
        QCOMPARE(pkcs.removePadding(QByteArray(16, '\0')), QByteArray(16, '\0'));
        QCOMPARE(pkcs.removePadding(QByteArray()), QByteArray());
        // A 3-byte key is far short of the 32 that AES-256 needs and no IV is given, yet one full
        // block of padding must still come out.
        QCOMPARE(pkcs.encode(QByteArray(), QByteArray(3, 'k')).size(), 16);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << QStringLiteral("https://www.example.com/watch?v=abc&list=1");
        QTest::newRow("one char") << QStringLiteral("h");
        // The %1 and %2 look like QString::arg() placeholders and must come through as plain text.
        QTest::newRow("scripts") << QStringLiteral("https://例え.jp/путь/موسيقى/🎵?q=%1&x=%2");
        QTest::newRow("long") << QStringLiteral("https://h/") + QString(100000, QLatin1Char('a'));
        QTest::newRow("markers") << QStringLiteral("%1 %2 \\ ' \" <>");
    }
    void roundTrip()
    {
        QFETCH(QString, link);
        const QString stored = aesEncryptToBase64(link, linkKeyText());
        QVERIFY(stored != link);
        QCOMPARE(aesDecryptFromBase64(stored, linkKeyText(), true), link);
        QCOMPARE(aesEncryptToBase64(link, linkKeyText()), stored); // equal links, equal stored values
    }

    // The stored form is a file format: these values must read the same in every build.
    void storedForm_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("storedLength");
        QTest::addColumn<QString>("stored");
        // The inner Base64 turns 12 bytes into 16 characters, exactly one block, and the outer one
        // turns those 16 bytes into 24 characters. One more byte gives 20 characters inside,
        // padded to 32, and so 44 outside.
        QTest::newRow("12 bytes, no padding") << QStringLiteral("http://a.b/c") << 24
                                              << QStringLiteral("4Tf5m8xulV8hoeZtAWjE+A==");
        QTest::newRow("13 bytes, padded") << QStringLiteral("http://a.b/cd") << 44
                                          << QStringLiteral("4Tf5m8xulV8hoeZtAWjE+KWzcuQqWvOHaqiPj6XZ85k=");
    }
    void storedForm()
    {
        QFETCH(QString, link);
        QFETCH(int, storedLength);
        QFETCH(QString, stored);
        // Comparing with a fixed text catches a change made to both directions at once, which a
        // round trip would miss.
        QCOMPARE(aesEncryptToBase64(link, defaultLinkKeyText()), stored);
        QCOMPARE(stored.size(), storedLength);
        QCOMPARE(aesDecryptFromBase64(stored, defaultLinkKeyText(), true), link);
    }

    // Empty text skips the cipher in both directions, so no padding block is stored for a missing
    // link.
    void emptyStaysEmpty()
    {
        QCOMPARE(aesEncryptToBase64(QString(), linkKeyText()), QString());
        QCOMPARE(aesDecryptFromBase64(QString(), linkKeyText(), true), QString());
        QCOMPARE(aesDecryptFromBase64(QString(), linkKeyText(), false), QString());
    }

    void keyOfSixteenBytesIsUsedAsIs()
    {
        const QString key = QStringLiteral("0123456789abcdef");
        const QString stored = aesEncryptToBase64(QStringLiteral("http://x/y"), key);
        QCOMPARE(aesDecryptFromBase64(stored, key, true), QStringLiteral("http://x/y"));
        // With a key of exactly 16 bytes the hash flag makes no difference; both settings must
        // read the same value.
        QCOMPARE(aesDecryptFromBase64(stored, key, false), QStringLiteral("http://x/y"));
        // Proof that no hash was applied: the raw AES of the padded inner layer under the key bytes.
        const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
        QCOMPARE(QByteArray::fromBase64(stored.toLatin1()),
                 aes.encode(QByteArray("http://x/y").toBase64(), key.toUtf8()));
    }

    // The reader's second attempt passes the 15-character key without hashing: it must not crash and must not
    // produce the link.
    void unhashedShortKeyGivesOtherText()
    {
        const QString stored = aesEncryptToBase64(QStringLiteral("http://a.b/cd"), defaultLinkKeyText());
        // A wrong key gives unpredictable text instead of an error, so the check is that the
        // result doesn't begin like a link.
        QVERIFY(!aesDecryptFromBase64(stored, defaultLinkKeyText(), false).startsWith(QLatin1String("http")));
        QVERIFY(!aesDecryptFromBase64(stored, QStringLiteral("other key"), true).startsWith(QLatin1String("http")));
    }

    void damagedStoredText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("never encrypted") << QStringLiteral("http://plain.link/");
        QTest::newRow("not base64") << QStringLiteral("%%%%@@@@");
        // 15 Base64 characters carry 90 bits, which is 11 whole bytes and less than one 16-byte
        // block.
        QTest::newRow("shorter than a block") << QStringLiteral("4Tf5m8xulV8hoeZ");
        QTest::newRow("non latin") << QStringLiteral("ключ漢字🎵");
        QTest::newRow("huge") << QString(1 << 20, QLatin1Char('A'));
    }
    void damagedStoredText()
    {
        QFETCH(QString, stored);
        const QString result = aesDecryptFromBase64(stored, defaultLinkKeyText(), true);
        // Empty or garbled output is accepted; what must not happen is damaged input passing for a
        // link.
        QVERIFY(!result.startsWith(QLatin1String("http")));
    }

    void keySetting()
    {
        QCOMPARE(linkKeyText(), defaultLinkKeyText());
        // One character short of 16, so this key takes the hashing path and not the one in
        // keyOfSixteenBytesIsUsedAsIs().
        QCOMPARE(defaultLinkKeyText().size(), 15);
        setLinkKeyText(QStringLiteral("another key"));
        QCOMPARE(linkKeyText(), QStringLiteral("another key"));
        setLinkKeyText(QString());
        QCOMPARE(linkKeyText(), defaultLinkKeyText());
    }

    // Reentrant: the library writer and the reader work on different threads at once.
    void concurrentUse()
    {
        // The workers count mismatches here, and the test thread compares the total once they have
        // finished.
        std::atomic<int> failures{ 0 };
        QList<QThread *> threads;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop goes on changing it while the threads run.
            // failures is captured by reference and outlives them, as they are all waited for
            // below.
            threads << QThread::create([t, &failures] {
                for (int i = 0; i < 500; ++i) {
                    // Thread and loop numbers make all 4000 links different, so a result mixed up
                    // between threads shows as a mismatch.
                    const QString link = QStringLiteral("https://h/%1/%2").arg(t).arg(i);
                    if (aesDecryptFromBase64(aesEncryptToBase64(link, linkKeyText()), linkKeyText(), true) != link)
                        ++failures;
                }
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            // QThread::create() hands ownership to the caller, and a QThread must not be deleted
            // while it is still running.
            thread->wait();
            delete thread;
        }
        QCOMPARE(failures.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLinkCrypto)
#include "tst_linkcrypto.moc"
