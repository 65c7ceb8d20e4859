#include <gtest/gtest.h>

#include "engine/time/date_time.h"
#include "platform/http/server_time.h"
#include "platform/http/url.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Platform::HttpHeaders;

TEST(HttpUrl, ParsesWhatAClientConnectsTo) {
    auto url = Platform::Url::Parse("HTTPS://Example.test/a/b?x=1#frag");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, "https");
    EXPECT_EQ(url->host, "example.test");
    EXPECT_EQ(url->port, 443);
    EXPECT_EQ(url->target, "/a/b?x=1");
    EXPECT_EQ(url->Origin(), "https://example.test:443");

    auto bare = Platform::Url::Parse("http://[::1]:8080?q");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->host, "::1");
    EXPECT_EQ(bare->port, 8080);
    EXPECT_EQ(bare->target, "/?q");
    EXPECT_EQ(bare->Origin(), "http://[::1]:8080");

    for (const char* bad : {"", "example.test/x", "ftp://example.test/", "http:///x", "http://host:0/",
                            "http://host:70000/", "http://host:/", "http://user:pw@host/", "http://ho st/"})
        EXPECT_FALSE(Platform::Url::Parse(bad)) << bad;
}

TEST(HttpUrl, OnlyHttpsOrThisMachineMaySetTheClock) {
    struct Case {
        const char* url;
        bool trusted;
    };
    for (const Case& c : {Case{"https://time.example.test/ping", true}, Case{"http://127.0.0.1:5000/connectivity", true},
                          Case{"http://127.1.2.3/", true}, Case{"http://localhost/", true}, Case{"http://[::1]/", true},
                          Case{"http://time.example.test/ping", false}, Case{"http://127.0.0.1.example.test/", false},
                          Case{"http://128.0.0.1/", false}, Case{"not a url", false}})
        EXPECT_EQ(Platform::IsTrustedClockEndpoint(c.url), c.trusted) << c.url;
}

TEST(HttpUrl, RedactionDropsWhereTokensTravel) {
    EXPECT_EQ(Platform::RedactUrl("https://host/path?token=abc#f"), "https://host/path");
    EXPECT_EQ(Platform::RedactUrl("https://user:secret@host/p"), "https://host/p");
    EXPECT_EQ(Platform::RedactUrl("https://host/p/a@b"), "https://host/p/a@b");
}

TEST(HttpForm, EncodesInOrderAsAFormDoes) {
    EXPECT_EQ(Platform::UrlEncodeForm({{"data", R"({"a":"x y"})"}, {"b", "é&="}}),
              "data=%7B%22a%22%3A%22x+y%22%7D&b=%C3%A9%26%3D");
    EXPECT_EQ(Platform::UrlEncodeForm({{"z", "1"}, {"a", "-._*"}}), "z=1&a=-._*");
}

TEST(HttpHeadersTest, LooksUpWithoutCase) {
    HttpHeaders headers{{"Content-Type", "text/plain"}, {"date", "x"}};
    EXPECT_EQ(headers.Get("DATE"), "x");
    EXPECT_EQ(headers.Get("content-type"), "text/plain");
    EXPECT_FALSE(headers.Get("Age"));
    headers.Set("DATE", "y");
    EXPECT_EQ(headers.Get("Date"), "y");
    EXPECT_EQ(headers.Fields().size(), 2u);
}

TEST(ServerTime, TakesDatePlusAge) {
    const DateTime expected(2026, 12, 20, 5, 10, 0, DateTimeKind::Utc);
    auto plain = Platform::ServerTimeFromHeaders({{"Date", "Sun, 20 Dec 2026 05:10:00 GMT"}});
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, expected);
    EXPECT_EQ(plain->Kind(), DateTimeKind::Utc);

    auto aged = Platform::ServerTimeFromHeaders({{"date", "Sun, 20 Dec 2026 05:10:00 GMT"}, {"AGE", "30"}});
    ASSERT_TRUE(aged);
    EXPECT_EQ(*aged, expected.AddSeconds(30));
}

TEST(ServerTime, AnUnusableReplyIsAFailedReadingNeverAThrow) {
    struct Case {
        HttpHeaders headers;
        const char* why;
    };
    const char* good = "Sun, 20 Dec 2026 05:10:00 GMT";
    const std::vector<Case> cases = {
        {{}, "no Date"},
        {{{"Date", ""}}, "does not parse"},
        {{{"Date", "GMT"}}, "does not parse"},
        {{{"Date", "Sun, 32 Dec 2026 05:10:00 GMT"}}, "does not parse"},
        {{{"Date", "2026-12-20T05:10:00Z"}}, "does not parse"},
        {{{"Date", good}, {"Age", "abc"}}, "Age"},
        {{{"Date", good}, {"Age", "-5"}}, "Age"},
        {{{"Date", good}, {"Age", "1.5"}}, "Age"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Platform::ServerTimeFromHeaders(c.headers, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}
