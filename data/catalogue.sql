-- The catalogue database "Kestrin.mdb": paper sizes, label sheets by maker
-- and type, field templates for new data files, the postal-code table, the
-- report templates and the about texts.
-- Lengths are millimetres; colours are stored colour values (0xBBGGRR).
-- The catalogue's version: keep it and the About row "버전" in step.
PRAGMA user_version = 1;

BEGIN;

-- Paper sizes. DISP_UNIT says in which unit sheets on the paper are shown.
CREATE TABLE TA100 (
    SHET_CODE VARCHAR(20) NOT NULL PRIMARY KEY,
    SHET_WIDT DOUBLE NOT NULL,
    SHET_HIGT DOUBLE NOT NULL,
    DISP_UNIT VARCHAR(4) NOT NULL DEFAULT 'MM'
);

-- Manufacturers.
CREATE TABLE TA110 (
    COMP_NOXX INTEGER PRIMARY KEY AUTOINCREMENT,
    COMP_NAME VARCHAR(40) NOT NULL UNIQUE,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0
);

-- Product types of a manufacturer.
CREATE TABLE TA120 (
    TYPE_NOXX INTEGER PRIMARY KEY AUTOINCREMENT,
    COMP_NOXX INTEGER NOT NULL REFERENCES TA110 (COMP_NOXX),
    TYPE_NAME VARCHAR(40) NOT NULL,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0,
    UNIQUE (COMP_NOXX, TYPE_NAME)
);

-- Sheet products. LABL_ROWS counts the labels ACROSS the sheet and LABL_COLS
-- the labels DOWN; DIST_ROWS is the gap across and DIST_COLS the gap down.
-- LABL_TYPE 1 rectangle, 2 ellipse, 3 picture; LABL_CARD 1 labels, 2 cards;
-- HOLE_TYPE 1 rectangle, 2 ellipse, 0 none; IMAG_GUBN 1 picture file in the
-- Image folder, 2 none. A product code names one product within its type.
CREATE TABLE TA130 (
    LABL_NOXX INTEGER PRIMARY KEY AUTOINCREMENT,
    TYPE_NOXX INTEGER NOT NULL REFERENCES TA120 (TYPE_NOXX),
    LABL_NAME VARCHAR(30) NOT NULL,
    LABL_DESC VARCHAR(40),
    SHET_CODE VARCHAR(20) NOT NULL REFERENCES TA100 (SHET_CODE),
    SHET_WIDT DOUBLE NOT NULL,
    SHET_HIGT DOUBLE NOT NULL,
    SHET_COLR INTEGER NOT NULL DEFAULT 16777215,
    LABL_TYPE INTEGER NOT NULL DEFAULT 1,
    IMAG_GUBN INTEGER NOT NULL DEFAULT 2,
    IMAG_PATH VARCHAR(255),
    LABL_CARD INTEGER NOT NULL DEFAULT 1,
    LABL_COLR INTEGER NOT NULL DEFAULT 16777215,
    LABL_ROWS INTEGER NOT NULL,
    LABL_COLS INTEGER NOT NULL,
    MAGN_LEFT DOUBLE NOT NULL DEFAULT 0,
    MAGN_RIGT DOUBLE NOT NULL DEFAULT 0,
    MAGN_TOPX DOUBLE NOT NULL DEFAULT 0,
    MAGN_BOTM DOUBLE NOT NULL DEFAULT 0,
    DIST_ROWS DOUBLE NOT NULL DEFAULT 0,
    DIST_COLS DOUBLE NOT NULL DEFAULT 0,
    ROND_WIDT DOUBLE NOT NULL DEFAULT 0,
    ROND_HIGT DOUBLE NOT NULL DEFAULT 0,
    HOLE_TYPE INTEGER NOT NULL DEFAULT 0,
    HOLE_LEFT DOUBLE NOT NULL DEFAULT 0,
    HOLE_TOPX DOUBLE NOT NULL DEFAULT 0,
    HOLE_WIDT DOUBLE NOT NULL DEFAULT 0,
    HOLE_HIGT DOUBLE NOT NULL DEFAULT 0,
    HORO_WIDT DOUBLE NOT NULL DEFAULT 0,
    HORO_HIGT DOUBLE NOT NULL DEFAULT 0,
    CLIP_ADJX DOUBLE NOT NULL DEFAULT 0,
    CLIP_ADJY DOUBLE NOT NULL DEFAULT 0,
    SYNC_CODE VARCHAR(10),
    LABL_WIDT DOUBLE,
    LABL_HIGT DOUBLE,
    LABL_NUMS INTEGER,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0,
    UNIQUE (TYPE_NOXX, LABL_NAME)
);

-- Field templates for new data files, and their fields. DATA_TYPE holds the
-- field type names of the field lists ("VARCHAR", "LONG", "MEMO", ...); field
-- names must be plain identifiers.
CREATE TABLE TA210 (
    TABL_NOXX INTEGER NOT NULL PRIMARY KEY,
    TABL_NAME VARCHAR(50) NOT NULL UNIQUE,
    TYPE_CODE INTEGER NOT NULL DEFAULT 0,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TA220 (
    TABL_NOXX INTEGER NOT NULL REFERENCES TA210 (TABL_NOXX),
    FILD_NAME VARCHAR(50) NOT NULL,
    DATA_TYPE VARCHAR(20) NOT NULL,
    FILD_SIZE INTEGER NOT NULL DEFAULT 0,
    PINT_NUMB INTEGER NOT NULL DEFAULT 0,
    FILD_REQD INTEGER NOT NULL DEFAULT 0,
    FILD_INDX INTEGER NOT NULL DEFAULT 0,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0,
    UNIQUE (TABL_NOXX, FILD_NAME)
);

-- Postal codes with the addresses they cover: 시/도, 구/군, 동 (or 읍/면 with
-- its 리), and where a code covers only part of a 동, its 번지 and 호.
-- ZIPCODE holds six digits without the dash the search list shows.
CREATE TABLE TAZIP (
    ZIPCODE VARCHAR(6) NOT NULL,
    SI VARCHAR(2) NOT NULL,
    GU VARCHAR(7),
    DONG VARCHAR(30),
    BUNJI VARCHAR(19),
    HO VARCHAR(16)
);

-- Report templates of the data list report: the name shown, a description,
-- and the picture and ".dgp" file in the base folder's Template folder.
CREATE TABLE TA340 (
    TMPL_NAME VARCHAR(50) NOT NULL,
    TMPL_DESC VARCHAR(255),
    TMPL_IMGX VARCHAR(100),
    TMPL_FILE VARCHAR(100) NOT NULL,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0
);

-- The wizard: categories of work (WIZD_GUBN 1 design, 2 data), the work types
-- of a category with their tip (TIPX_IMGX in the Image folder; TIPX_TEXT one
-- line per line), and sample designs of a work type (TMPL_IMGX and TMPL_FILE
-- in the Template folder). TYPE_CODE is the work type's code that the field
-- templates of TA210 use as well.
CREATE TABLE TA310 (
    POOM_NOXX INTEGER PRIMARY KEY,
    POOM_NAME VARCHAR(40) NOT NULL,
    WIZD_GUBN INTEGER NOT NULL,
    SORT_ORDR INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TA320 (
    POOM_NOXX INTEGER NOT NULL REFERENCES TA310 (POOM_NOXX),
    TYPE_CODE INTEGER NOT NULL,
    TYPE_NAME VARCHAR(40) NOT NULL,
    TIPX_IMGX VARCHAR(255),
    TIPX_TEXT VARCHAR(1000),
    SORT_ORDR INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TA330 (
    TYPE_CODE INTEGER NOT NULL,
    TMPL_IMGX VARCHAR(255),
    TMPL_FILE VARCHAR(255) NOT NULL,
    TMPL_DESC VARCHAR(100),
    SORT_ORDR INTEGER NOT NULL DEFAULT 0
);

-- Texts of the about box.
CREATE TABLE About (
    ITEM VARCHAR(50) NOT NULL PRIMARY KEY,
    DESCRIPTION VARCHAR(255)
);

INSERT INTO TA100 (SHET_CODE, SHET_WIDT, SHET_HIGT, DISP_UNIT) VALUES
    ('A4', 210, 297, 'MM'),
    ('A5', 148, 210, 'MM'),
    ('A6', 105, 148, 'MM'),
    ('B4', 257, 364, 'MM'),
    ('B5', 176, 250, 'MM'),
    ('LETTER', 215.9, 279.4, 'INCH'),
    ('LEGAL', 215.9, 355.6, 'INCH'),
    ('사용자 정의', 210, 297, 'MM');

INSERT INTO TA110 (COMP_NOXX, COMP_NAME, SORT_ORDR) VALUES (1, 'Kestrin', 1);

INSERT INTO TA120 (TYPE_NOXX, COMP_NOXX, TYPE_NAME, SORT_ORDR) VALUES
    (1, 1, '주소 라벨', 1),
    (2, 1, '원형 라벨', 2),
    (3, 1, 'CD/DVD 라벨', 3),
    (4, 1, '명함', 4),
    (5, 1, 'LETTER 라벨', 5);

-- Across: MAGN_LEFT + LABL_ROWS x label width + (LABL_ROWS - 1) x DIST_ROWS
-- + MAGN_RIGT is the paper width; down likewise with the height.
INSERT INTO TA130 (TYPE_NOXX, LABL_NAME, LABL_DESC, SHET_CODE, SHET_WIDT, SHET_HIGT, LABL_TYPE, LABL_CARD,
                   LABL_ROWS, LABL_COLS, MAGN_LEFT, MAGN_RIGT, MAGN_TOPX, MAGN_BOTM, DIST_ROWS, DIST_COLS,
                   ROND_WIDT, ROND_HIGT, SORT_ORDR) VALUES
    (1, 'KS-21', 'A4 21칸 (63.5 x 38.1 mm)', 'A4', 210, 297, 1, 1, 3, 7, 7.21, 7.21, 15.15, 15.15, 2.54, 0, 2, 2, 1),
    (1, 'KS-24', 'A4 24칸 (63.5 x 33.9 mm)', 'A4', 210, 297, 1, 1, 3, 8, 7.21, 7.21, 12.9, 12.9, 2.54, 0, 2, 2, 2),
    (1, 'KS-14', 'A4 14칸 (99.1 x 38.1 mm)', 'A4', 210, 297, 1, 1, 2, 7, 4.65, 4.65, 15.15, 15.15, 2.5, 0, 2, 2, 3),
    (1, 'KS-16', 'A4 16칸 (99.1 x 33.9 mm)', 'A4', 210, 297, 1, 1, 2, 8, 4.65, 4.65, 12.9, 12.9, 2.5, 0, 2, 2, 4),
    (1, 'KS-40', 'A4 40칸 (48.5 x 25.4 mm)', 'A4', 210, 297, 1, 1, 4, 10, 5, 5, 21.5, 21.5, 2, 0, 1.5, 1.5, 5),
    (1, 'KS-65', 'A4 65칸 (38.1 x 21.2 mm)', 'A4', 210, 297, 1, 1, 5, 13, 4.67, 4.67, 10.7, 10.7, 2.54, 0, 1.5, 1.5, 6),
    (1, 'KS-01', 'A4 전지 (210 x 297 mm)', 'A4', 210, 297, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7),
    (2, 'KS-R24', 'A4 원형 24칸 (지름 40 mm)', 'A4', 210, 297, 2, 1, 4, 6, 10, 10, 13.5, 13.5, 10, 6, 0, 0, 1),
    (4, 'KS-BC10', 'A4 명함 10칸 (90 x 50 mm)', 'A4', 210, 297, 1, 2, 2, 5, 15, 15, 23.5, 23.5, 0, 0, 0, 0, 1),
    (5, 'KS-L30', 'LETTER 30칸 (2 5/8 x 1 in)', 'LETTER', 215.9, 279.4, 1, 1, 3, 10, 4.7625, 4.7625, 12.7, 12.7,
     3.175, 0, 1.5, 1.5, 1);

-- A disc label with the hole for the spindle in each label.
INSERT INTO TA130 (TYPE_NOXX, LABL_NAME, LABL_DESC, SHET_CODE, SHET_WIDT, SHET_HIGT, LABL_TYPE, LABL_CARD,
                   LABL_ROWS, LABL_COLS, MAGN_LEFT, MAGN_RIGT, MAGN_TOPX, MAGN_BOTM, DIST_ROWS, DIST_COLS,
                   HOLE_TYPE, HOLE_LEFT, HOLE_TOPX, HOLE_WIDT, HOLE_HIGT, SORT_ORDR) VALUES
    (3, 'KS-CD2', 'A4 CD/DVD 2칸 (지름 117 mm, 구멍 41 mm)', 'A4', 210, 297, 2, 1, 1, 2, 46.5, 46.5, 21.5, 21.5, 0, 20,
     2, 38, 38, 41, 41, 1);

-- The label size and count the sheet editor would store, from the geometry.
UPDATE TA130 SET
    LABL_WIDT = (SHET_WIDT - MAGN_LEFT - MAGN_RIGT - (LABL_ROWS - 1) * DIST_ROWS) / LABL_ROWS,
    LABL_HIGT = (SHET_HIGT - MAGN_TOPX - MAGN_BOTM - (LABL_COLS - 1) * DIST_COLS) / LABL_COLS,
    LABL_NUMS = LABL_ROWS * LABL_COLS;

-- The address book's fields, in the order the data window shows them (home,
-- then company, then the sending fields); the program relies on these names.
INSERT INTO TA210 (TABL_NOXX, TABL_NAME, TYPE_CODE, SORT_ORDR) VALUES (1, '기본주소록', 1, 1);

INSERT INTO TA220 (TABL_NOXX, FILD_NAME, DATA_TYPE, FILD_SIZE, SORT_ORDR) VALUES
    (1, '이름', 'VARCHAR', 50, 1),
    (1, '휴대폰', 'VARCHAR', 30, 2),
    (1, '집우편번호', 'VARCHAR', 7, 3),
    (1, '집주소', 'VARCHAR', 255, 4),
    (1, '집전화번호', 'VARCHAR', 30, 5),
    (1, '집팩스', 'VARCHAR', 30, 6),
    (1, '홈페이지', 'VARCHAR', 100, 7),
    (1, '전자우편', 'VARCHAR', 100, 8),
    (1, '존칭', 'VARCHAR', 20, 9),
    (1, '회사명', 'VARCHAR', 50, 10),
    (1, '부서', 'VARCHAR', 50, 11),
    (1, '직위', 'VARCHAR', 30, 12),
    (1, '회사전화', 'VARCHAR', 30, 13),
    (1, '회사팩스', 'VARCHAR', 30, 14),
    (1, '회사우편번호', 'VARCHAR', 7, 15),
    (1, '회사주소', 'VARCHAR', 255, 16),
    (1, '생일', 'VARCHAR', 20, 17),
    (1, '결혼기념일', 'VARCHAR', 20, 18),
    (1, '메모', 'MEMO', 0, 19),
    (1, '발송이름', 'VARCHAR', 50, 20),
    (1, '발송회사', 'VARCHAR', 50, 21),
    (1, '발송부서', 'VARCHAR', 50, 22),
    (1, '발송직위', 'VARCHAR', 30, 23),
    (1, '발송주소', 'VARCHAR', 255, 24),
    (1, '발송우편번호', 'VARCHAR', 7, 25),
    (1, '발송구분', 'VARCHAR', 10, 26);

-- Templates of user data files, each under the work type whose labels it
-- fills (TYPE_CODE): 1 address labels, 2 member cards and lists, 3 product
-- and price labels, 4 name badges, 5 asset tags. The design wizard's work
-- types use the same codes.
INSERT INTO TA210 (TABL_NOXX, TABL_NAME, TYPE_CODE, SORT_ORDR) VALUES
    (2, '회원명단', 2, 2),
    (3, '상품목록', 3, 3),
    (4, '명찰', 4, 4),
    (5, '자산관리', 5, 5);

INSERT INTO TA220 (TABL_NOXX, FILD_NAME, DATA_TYPE, FILD_SIZE, FILD_REQD, SORT_ORDR) VALUES
    (2, '회원번호', 'VARCHAR', 20, 1, 1),
    (2, '이름', 'VARCHAR', 50, 1, 2),
    (2, '생년월일', 'DATETIME', 0, 0, 3),
    (2, '휴대폰', 'VARCHAR', 30, 0, 4),
    (2, '우편번호', 'VARCHAR', 7, 0, 5),
    (2, '주소', 'VARCHAR', 255, 0, 6),
    (2, '가입일', 'DATETIME', 0, 0, 7),
    (2, '회비', 'CURRENCY', 0, 0, 8),
    (2, '비고', 'MEMO', 0, 0, 9),
    (3, '상품코드', 'VARCHAR', 20, 1, 1),
    (3, '상품명', 'VARCHAR', 100, 1, 2),
    (3, '규격', 'VARCHAR', 50, 0, 3),
    (3, '단위', 'VARCHAR', 10, 0, 4),
    (3, '단가', 'CURRENCY', 0, 0, 5),
    (3, '바코드', 'VARCHAR', 20, 0, 6),
    (3, '제조사', 'VARCHAR', 50, 0, 7),
    (3, '원산지', 'VARCHAR', 30, 0, 8),
    (3, '재고수량', 'LONG', 0, 0, 9),
    (4, '이름', 'VARCHAR', 50, 1, 1),
    (4, '소속', 'VARCHAR', 50, 0, 2),
    (4, '직위', 'VARCHAR', 30, 0, 3),
    (4, '사번', 'VARCHAR', 20, 0, 4),
    (4, '행사명', 'VARCHAR', 100, 0, 5),
    (5, '자산번호', 'VARCHAR', 20, 1, 1),
    (5, '자산명', 'VARCHAR', 100, 1, 2),
    (5, '부서', 'VARCHAR', 50, 0, 3),
    (5, '관리자', 'VARCHAR', 50, 0, 4),
    (5, '취득일', 'DATETIME', 0, 0, 5),
    (5, '취득가액', 'CURRENCY', 0, 0, 6),
    (5, '사용중', 'LOGICAL', 0, 0, 7);

-- A made-up sample, not real postal data: every place name and code below
-- is invented. 솔밭동 and 구름동 also occur inside other 동 names, and 바람동
-- begins another (바람개비동), so that a search by part of a name shows.
INSERT INTO TAZIP (ZIPCODE, SI, GU, DONG, BUNJI, HO) VALUES
    ('123450', '가람', '햇빛구', '구름동', NULL, NULL),
    ('123451', '가람', '햇빛구', '구름동', '1~99', NULL),
    ('123452', '가람', '햇빛구', '구름동', '100~199', '1~30호'),
    ('123460', '가람', '햇빛구', '솔밭동', NULL, NULL),
    ('123461', '가람', '햇빛구', '솔밭동', '산 1~40', NULL),
    ('123470', '가람', '햇빛구', '윗솔밭동', NULL, NULL),
    ('123480', '가람', '햇빛구', '바람동', NULL, NULL),
    ('124510', '가람', '달무리구', '은하1동', NULL, NULL),
    ('124511', '가람', '달무리구', '은하1동', '1~50', NULL),
    ('124520', '가람', '달무리구', '은하2동', NULL, NULL),
    ('124530', '가람', '달무리구', '물결동', NULL, NULL),
    ('412701', '누리', '별빛시', '노을동', NULL, NULL),
    ('412705', '누리', '별빛시', '노을동', '15~27', '무지개빌라 1~12호'),
    ('412710', '누리', '별빛시', '새봄동', NULL, NULL),
    ('412715', '누리', '별빛시', '아랫솔밭동', NULL, NULL),
    ('412720', '누리', '별빛시', '햇살동', NULL, NULL),
    ('413810', '누리', '들꽃군', '노을읍 반디리', NULL, NULL),
    ('413811', '누리', '들꽃군', '노을읍 반디리', '200~300', NULL),
    ('413820', '누리', '들꽃군', '물안개면 새싹리', NULL, NULL),
    ('413830', '누리', '들꽃군', '물안개면 이슬리', NULL, NULL),
    ('605010', '다온', '바다구', '파도동', NULL, NULL),
    ('605011', '다온', '바다구', '파도동', '1~120', NULL),
    ('605020', '다온', '바다구', '모래동', NULL, NULL),
    ('605030', '다온', '바다구', '갈매기동', NULL, NULL),
    ('605040', '다온', '바다구', '등대1동', NULL, NULL),
    ('605041', '다온', '바다구', '등대2동', NULL, NULL),
    ('730110', '미르', '구슬구', '바람개비동', NULL, NULL),
    ('730120', '미르', '구슬구', '꽃샘동', NULL, NULL),
    ('730121', '미르', '구슬구', '꽃샘동', '50~80', '꽃샘타워 101~150호'),
    ('730130', '미르', '구슬구', '윗구름동', NULL, NULL),
    ('731210', '미르', '은빛군', '고요읍 달맞이리', NULL, NULL),
    ('731220', '미르', '은빛군', '고요읍 별맞이리', NULL, NULL);

INSERT INTO TA340 (TMPL_NAME, TMPL_DESC, TMPL_IMGX, TMPL_FILE, SORT_ORDR) VALUES
    ('주소록', '이름, 우편번호, 주소와 휴대폰 번호를 한 줄에 한 사람씩 인쇄합니다.', 'address_list.png',
     'address_list.dgp', 1),
    ('전화번호부', '이름과 휴대폰, 집전화, 회사전화 번호와 전자우편 주소를 인쇄합니다.', 'phone_list.png',
     'phone_list.dgp', 2),
    ('그룹별 명단', '현재 그룹의 구성원을 회사, 부서, 직위와 함께 인쇄합니다. 인쇄범위에서 "현재그룹 구성원"을 고르십시오.',
     'group_list.png', 'group_list.dgp', 3);

INSERT INTO TA310 (POOM_NOXX, POOM_NAME, WIZD_GUBN, SORT_ORDR) VALUES
    (1, '우편/발송', 1, 1),
    (2, '사무/업무', 1, 2),
    (3, '매장/상품', 1, 3),
    (11, '주소록', 2, 1),
    (12, '업무 자료', 2, 2);

INSERT INTO TA320 (POOM_NOXX, TYPE_CODE, TYPE_NAME, TIPX_IMGX, TIPX_TEXT, SORT_ORDR) VALUES
    (1, 1, '주소 라벨', 'wizard_tip_1.png',
     '받는 분의 주소와 이름을 라벨에 담습니다.' || char(10) || '우편번호와 주소는 자료 항목으로 바꿀 수 있습니다.'
     || char(10) || '여러 장을 한 번에 인쇄할 때 편리합니다.', 1),
    (2, 2, '회원 카드', 'wizard_tip_2.png',
     '회원 번호와 이름이 들어간 카드를 만듭니다.' || char(10) || '명함 용지에 맞춘 샘플을 고를 수 있습니다.', 1),
    (2, 4, '명찰', 'wizard_tip_4.png',
     '행사와 회의에 쓸 명찰을 만듭니다.' || char(10) || '소속과 이름을 크게 보여 줍니다.', 2),
    (2, 5, '자산 관리표', 'wizard_tip_5.png',
     '비품에 붙일 관리 번호표를 만듭니다.' || char(10) || '바코드로 관리 번호를 읽을 수 있습니다.', 3),
    (3, 3, '가격표', 'wizard_tip_3.png',
     '상품 이름과 가격을 보여 주는 라벨입니다.' || char(10) || '진열대에 붙이기 좋은 크기입니다.', 1),
    (11, 1, '주소록', 'wizard_tip_1.png',
     '이름, 주소, 전화번호를 담는 주소록입니다.' || char(10) || '주소 라벨을 인쇄할 때 씁니다.', 1),
    (12, 2, '회원명단', 'wizard_tip_2.png',
     '회원 번호와 이름, 연락처를 담습니다.' || char(10) || '회원 카드를 인쇄할 때 씁니다.', 1),
    (12, 3, '상품목록', 'wizard_tip_3.png',
     '상품 이름과 가격을 담습니다.' || char(10) || '가격표를 인쇄할 때 씁니다.', 2),
    (12, 4, '명찰', 'wizard_tip_4.png', '소속과 이름을 담습니다.' || char(10) || '명찰을 인쇄할 때 씁니다.', 3),
    (12, 5, '자산관리', 'wizard_tip_5.png',
     '관리 번호와 품목, 위치를 담습니다.' || char(10) || '자산 관리표를 인쇄할 때 씁니다.', 4);

-- The design wizard's samples, written with their pictures into the Template
-- folder when the program is built.
INSERT INTO TA330 (TYPE_CODE, TMPL_IMGX, TMPL_FILE, TMPL_DESC, SORT_ORDR) VALUES
    (1, 'address_plain.png', 'address_plain.dgn', '우편번호, 주소와 받는 분 (99.1 x 38.1 mm)', 1),
    (1, 'address_small.png', 'address_small.dgn', '작은 주소 라벨 (63.5 x 38.1 mm)', 2),
    (2, 'member_card.png', 'member_card.dgn', '테두리가 있는 회원증', 3),
    (2, 'member_simple.png', 'member_simple.dgn', '간단한 회원 카드', 4),
    (3, 'price_tag.png', 'price_tag.dgn', '상품 이름과 가격', 5),
    (3, 'price_tag_sale.png', 'price_tag_sale.dgn', '특가 가격표', 6),
    (4, 'name_badge.png', 'name_badge.dgn', '행사 이름이 들어간 명찰', 7),
    (4, 'name_badge_framed.png', 'name_badge_framed.dgn', '테두리가 있는 명찰', 8),
    (5, 'asset_tag.png', 'asset_tag.dgn', '관리 번호와 담당 부서', 9),
    (5, 'asset_tag_framed.png', 'asset_tag_framed.dgn', '테두리가 있는 관리표', 10);

INSERT INTO About (ITEM, DESCRIPTION) VALUES ('버전', 'DB 1.0');

COMMIT;
